/*
 * Shifts, turns and mirrors a frame in place, and aims it at a target. Amounts given in local
 * terms are first converted through the current axes, after which the origin and axes are changed
 * in global coordinates.
 */
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"

namespace svgeom {

void MFrame::Translate(const SMat& v)
{
    SMat global = v;
    ToGlobalVector(global);
    m_geometry.origin += global;
}

void MFrame::Translate(double d, int axis)
{
    // An axis number outside 0 to 2 leaves the frame as it is.
    if (axis >= 0 && axis <= 2) {
        m_geometry.origin += m_geometry.axis[axis] * d;
    }
}

void MFrame::Rotate(double angle, int axis)
{
    if (axis >= 0 && axis <= 2) {
        RotateLoc(angle, SMat(axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0));
    }
}

void MFrame::RotateLoc(double angle, const SMat& localAxis)
{
    SMat about = localAxis;
    // The turning axis is made global before the loop, because the loop changes the very axes it
    // is computed from. The origin stays in place.
    ToGlobalVector(about);
    for (SMat& a : m_geometry.axis) {
        a.Rotate(about, angle);
    }
}

void MFrame::Rotate(const Lineal& line, double angle)
{
    if (!line.IsValid()) {
        return;
    }
    line.RotatePoint(m_geometry.origin, angle);
    for (SMat& a : m_geometry.axis) {
        a.Rotate(line.GetDirection(), angle);
    }
}

void MFrame::Mirror(const Plane& plane, bool bKeepRightHanded)
{
    plane.Mirror(m_geometry.origin);
    for (SMat& a : m_geometry.axis) {
        plane.MirrorVector(a);
    }
    // Mirroring reverses handedness, and flipping one axis reverses it back.
    if (bKeepRightHanded) {
        m_geometry.axis[2].SwapDirection();
    }
}

bool MFrame::LookAt(const SMat& target, const SMat& up, bool bLocal)
{
    SMat aim = target;
    SMat upward = up;
    if (bLocal) {
        ToGlobal(aim);
        ToGlobalVector(upward);
    }
    // Z points from the target back to the origin, so the frame looks along its negative Z. Origin
    // (0, 0, 5), target (0, 0, 0) and up (0, 1, 0) give z = (0, 0, 1), x = (1, 0, 0) and y = (0,
    // 1, 0).
    SMat z = m_geometry.origin - aim;
    SMat x;
    // Fails with the frame unchanged when the target lies at the origin or up runs along the line
    // of sight.
    if (!z.Normalize(kGeomTol) || !x.CrossProdNormalized(upward, z, kGeomTol * upward.Norm())) {
        return false;
    }
    m_geometry.axis[0] = x;
    m_geometry.axis[1].CrossProd(z, x);
    m_geometry.axis[2] = z;
    return true;
}

} // namespace svgeom
