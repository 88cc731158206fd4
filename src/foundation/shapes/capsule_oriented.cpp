/*
 * Keeps a capsule as a range of heights along the third axis of its frame, plus a radius about
 * that axis. Include grows it point by point, and the other methods test, project or fit a sphere
 * into the result. An empty m_axial marks a capsule without points.
 */
#include "svgeom/foundation/shapes/capsule_oriented.h"

#include "svgeom/foundation/shapes/capsule2d_oriented.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CapsuleOriented, RefObj)

namespace {

/// The distance from the axis of a point in the capsule's frame.
double AxisDistance(const SMat& local)
{
    return std::hypot(local[0], local[1]);
}

} // namespace

void CapsuleOriented::Construct()
{
    m_frame.Reset();
    m_axial.SetEmpty();
    m_dRadius = 0.0;
}

void CapsuleOriented::Include(const SMat& p)
{
    SMat local = p;
    m_frame.ToLocal(local);
    const double height = local[2];
    const double distance = AxisDistance(local);
    // The radius must grow first, since the reach of the caps below depends on it.
    m_dRadius = std::max(m_dRadius, distance);
    if (m_axial.IsEmpty()) {
        m_axial.Set(height, height);
        return;
    }
    // The point lies in a cap when its height is within the cap's half chord at its distance.
    const double reach = std::sqrt(std::max(0.0, m_dRadius * m_dRadius - distance * distance));
    // The axis grows only until the cap touches the point. With radius 5, distance 3 and axis [0,
    // 0], reach is 4, so height 10 moves the upper end to 6.
    if (height < m_axial.GetMin() - reach) {
        m_axial.Set(height + reach, m_axial.GetMax());
    } else if (height > m_axial.GetMax() + reach) {
        m_axial.Set(m_axial.GetMin(), height - reach);
    }
}

bool CapsuleOriented::IsIn(const SMat& p, double tol) const
{
    if (m_axial.IsEmpty()) {
        return false;
    }
    SMat local = p;
    m_frame.ToLocal(local);
    // Measures to the nearest point of the axis segment, which covers the side and both round caps
    // in one test.
    const double height = m_axial.ToRange(local[2]);
    return std::hypot(AxisDistance(local), local[2] - height) <= m_dRadius + tol;
}

void CapsuleOriented::GetEmbeddedSphere(MSphere& out) const
{
    if (m_axial.IsEmpty()) {
        out.SetRadius(0.0);
        return;
    }
    SMat centre(0.0, 0.0, 0.5 * (m_axial.GetMin() + m_axial.GetMax()));
    m_frame.ToGlobal(centre);
    out.SetCenter(centre);
    out.SetRadius(m_dRadius);
}

void CapsuleOriented::Project(const MFrame& eye, Capsule2DOriented& outline) const
{
    if (m_axial.IsEmpty()) {
        outline = Capsule2DOriented();
        return;
    }
    SMat ends[2] = {SMat(0.0, 0.0, m_axial.GetMin()), SMat(0.0, 0.0, m_axial.GetMax())};
    for (SMat& end : ends) {
        m_frame.ToGlobal(end);
        eye.ToLocal(end);
    }
    // Dropping the depth coordinate leaves the radius unchanged, as in a parallel view.
    outline = Capsule2DOriented(C2DPoint(ends[0][0], ends[0][1]), C2DPoint(ends[1][0], ends[1][1]), m_dRadius);
}

} // namespace svgeom
