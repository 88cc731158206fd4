/*
 * Describes a triangle by three corners and an optional given normal, and finds where points lie
 * relative to it. GetNormal supplies the normal to the frame, weight and location methods, and its
 * failure is how they recognise a degenerate triangle. GetPointLocation2 does the main work: it
 * projects the point onto the plane, then tests corners, sides and the interior in that order,
 * recording the result in the SimplPoint. The other location methods wrap it or ask a plane
 * instead.
 */
#include "svgeom/foundation/math/triangle3d.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/mframe.h"

#include <cmath>

namespace svgeom {

namespace {

int Next(int i)
{
    return (i + 1) % 3;
}

} // namespace

bool Triangle3D::SetNormal(const SMat& n)
{
    SMat unit = n;
    if (!unit.Normalize(0.0)) {
        return false;
    }
    // Stored at unit length because later code uses dot products with the normal directly as
    // distances.
    m_normal = unit;
    m_bNormalGiven = true;
    return true;
}

bool Triangle3D::GetNormal(SMat& out, const double* normal) const
{
    // A normal passed in takes precedence over the stored one. If it is zero the call fails, with
    // no fallback to the corners.
    if (normal) {
        out = SMat(normal);
        return out.Normalize(0.0);
    }
    if (m_bNormalGiven) {
        out = m_normal;
        return true;
    }
    // Collinear or coincident corners have no cross product, so this fails for them.
    return out.CrossProdNormalized(m_corner[1] - m_corner[0], m_corner[2] - m_corner[0], 0.0);
}

double Triangle3D::GetArea() const
{
    return 0.5 * SMat().CrossProd(m_corner[1] - m_corner[0], m_corner[2] - m_corner[0]).Norm();
}

void Triangle3D::Dp() const
{
    for (int i = 0; i < 3; ++i) {
        m_corner[i].Dump(true, true, i == 0 ? "Triangle3D" : "          ", false);
    }
}

double Triangle3D::GetCornerAngle(int i) const
{
    if (i < 0 || i > 2) {
        return -3.0 * kPi;
    }
    const double angle = m_corner[i].Angle(m_corner[Next(i)], m_corner[Next(Next(i))]);
    // A corner that coincides with a neighbour has no angle and is reported as 0.
    return angle == kNoValue ? 0.0 : angle;
}

bool Triangle3D::GetBaricentrCoords(const SMat& p, double* weights, const double* normal) const
{
    SMat n;
    if (!GetNormal(n, normal)) {
        return false;
    }
    // Each weight is the signed area of the sub-triangle opposite its corner.
    const double whole = SMat::MixProd(m_corner[1] - m_corner[0], m_corner[2] - m_corner[0], n);
    // Also happens when the given normal lies in the triangle's own plane.
    if (whole == 0.0) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const SMat& a = m_corner[Next(i)];
        const SMat& b = m_corner[Next(Next(i))];
        // Dividing by the whole cancels the length and sign of n. For corners (0,0,0), (4,0,0),
        // (0,4,0) and p = (1,1,0) the weights are 8/16, 4/16 and 4/16. A point beyond a side gets
        // a negative weight.
        weights[i] = SMat::MixProd(a - p, b - p, n) / whole;
    }
    return true;
}

bool Triangle3D::GetFrame(MFrame& frame, bool bKeepNormal) const
{
    SMat n = frame.GetAxis(2);
    // With bKeepNormal the frame's present third axis is used in place of the triangle's normal.
    if (!(bKeepNormal ? n.Normalize(0.0) : GetNormal(n))) {
        return false;
    }
    SMat x = m_corner[1] - m_corner[0];
    // The first side gives the x axis once its part along n is removed. If nothing usable remains,
    // the frame is still unchanged at this point.
    if (!x.MakeOrtho(n, 0.0) || !x.Normalize(kGeomTol)) {
        return false;
    }
    frame.SetOrigin(m_corner[0]);
    frame.SetAxis(0, x);
    frame.SetAxis(2, n);
    return frame.Init(1, true);
}

SimplPointBase::ELocn Triangle3D::GetPointLocation(const SMat& p, const double* normal, double tol) const
{
    SimplPoint sp(p, tol);
    return GetPointLocation2(sp, normal);
}

SimplPointBase::ELocn Triangle3D::GetPointLocation2(SimplPoint& sp, const double* normal) const
{
    SMat n;
    // Cleared first, so that a missing normal leaves the point marked outside and without weights.
    sp.Construct();
    sp.m_bBaryComputed = false;
    if (!GetNormal(n, normal)) {
        return SimplPointBase::locnOutside;
    }
    // The location is judged on the projection q, while sp.m_pt stays where it is. Height above
    // the plane is not tested here; GetPointLocation3 checks it beforehand.
    const SMat q = sp.m_pt - n * (sp.m_pt - m_corner[0]).Prod(n);
    sp.m_bBaryComputed = GetBaricentrCoords(q, sp.m_bary, normal);
    // Corners come first because a point near a corner is also within tolerance of a side.
    for (int i = 0; i < 3; ++i) {
        if (q.Dist(m_corner[i]) <= sp.m_dTol) {
            sp.SetLocation(SimplPointBase::locnCorner, i);
            sp.m_dSideParam = 0.0;
            sp.m_dSideLength = GetSide(i).GetLength();
            return SimplPointBase::locnCorner;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const Segment side = GetSide(i);
        SegmentPoint where;
        if (side.Dist(q, nullptr, &where) <= sp.m_dTol && where.m_eLocn == Segment::locnBetween) {
            sp.SetLocation(SimplPointBase::locnSide, i);
            sp.m_dSideParam = where.m_dParam;
            sp.m_dSideLength = where.m_dLength;
            return SimplPointBase::locnSide;
        }
    }
    for (int i = 0; i < 3; ++i) {
        // An inside point is to the left of every side when seen against n, so n must agree with
        // the order of the corners.
        if (SMat::MixProd(m_corner[Next(i)] - m_corner[i], q - m_corner[i], n) <= 0.0) {
            return SimplPointBase::locnOutside;
        }
    }
    sp.SetLocation(SimplPointBase::locnInside, -1);
    return SimplPointBase::locnInside;
}

SimplPointBase::ELocn Triangle3D::GetPointLocation3(const SMat& p, const double* normal, double tolPlane,
                                                    double tol) const
{
    SMat n;
    if (!GetNormal(n, normal) || std::fabs((p - m_corner[0]).Prod(n)) > tolPlane) {
        return SimplPointBase::locnOutside;
    }
    return GetPointLocation(p, normal, tol);
}

Plane::ELocn Triangle3D::GetPtLocation3D(const SMat& p, const double* normal, double tol) const
{
    SMat n;
    if (!GetNormal(n, normal)) {
        return Plane::locnUndefined;
    }
    return Plane(m_corner[0], n).GetPointLocation(p, tol);
}

bool Triangle3D::IsOnEdge(int locn)
{
    return locn == SimplPointBase::locnSide || locn == SimplPointBase::locnCorner;
}

} // namespace svgeom
