/*
 * Converts vectors, points, lines and whole frames between this frame's coordinates and the global
 * ones. Vectors are only turned, points are also shifted, and the versions for lines and frames
 * are put together from those two. Going to local uses dot products as the inverse, which holds
 * only while the axes are perpendicular and of unit length.
 */
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

void MFrame::ToGlobalVector(SMat& v) const
{
    const SMat* axis = m_geometry.axis;
    v = axis[0] * v[0] + axis[1] * v[1] + axis[2] * v[2];
}

void MFrame::ToLocalVector(SMat& v) const
{
    const SMat* axis = m_geometry.axis;
    v = SMat(axis[0].Prod(v), axis[1].Prod(v), axis[2].Prod(v));
}

void MFrame::ToGlobal(SMat& p) const
{
    ToGlobalVector(p);
    p += m_geometry.origin;
}

void MFrame::ToLocal(SMat& p) const
{
    // The shift comes off before the turn, the reverse of ToGlobal. With origin (10, 0, 0) and
    // axis 0 = (0, 1, 0), the point (10, 2, 0) becomes (0, 2, 0) and then has local x = 2.
    p -= m_geometry.origin;
    ToLocalVector(p);
}

void MFrame::ToGlobal(Lineal& line) const
{
    SMat point = line.GetOrigin();
    SMat direction = line.GetDirection();
    ToGlobal(point);
    ToGlobalVector(direction);
    line.SetOrigin(point);
    // A line that is not valid has only its origin moved.
    if (line.IsValid()) {
        line.SetDirection(direction);
    }
}

void MFrame::ToLocal(Lineal& line) const
{
    SMat point = line.GetOrigin();
    SMat direction = line.GetDirection();
    ToLocal(point);
    ToLocalVector(direction);
    line.SetOrigin(point);
    if (line.IsValid()) {
        line.SetDirection(direction);
    }
}

void MFrame::ToGlobal(MFrame& frame) const
{
    ToGlobal(frame.m_geometry.origin);
    for (SMat& axis : frame.m_geometry.axis) {
        ToGlobalVector(axis);
    }
}

void MFrame::ToLocal(MFrame& frame) const
{
    ToLocal(frame.m_geometry.origin);
    for (SMat& axis : frame.m_geometry.axis) {
        ToLocalVector(axis);
    }
}

void MFrame::Project(const SMat& p, double& x, double& y, double* height) const
{
    SMat local = p;
    ToLocal(local);
    x = local[0];
    y = local[1];
    if (height) {
        *height = local[2];
    }
}

MFrame& MFrame::operator*=(const MFrame& b)
{
    // The copy lets b be this same frame, since ToGlobal reads this frame while it writes to
    // placed.
    MFrame placed(b);
    ToGlobal(placed);
    m_geometry = placed.m_geometry;
    // Deriving the third axis anew keeps rounding from building up in it and makes the result
    // right-handed, whatever the factors were.
    m_geometry.axis[2].CrossProd(m_geometry.axis[0], m_geometry.axis[1]);
    return *this;
}

MFrame& MFrame::operator/=(const MFrame& b)
{
    // Expresses this frame in the coordinates of b. For right-handed orthonormal frames, p = a * b
    // followed by p /= a gives b again, up to rounding.
    b.ToLocal(*this);
    m_geometry.axis[2].CrossProd(m_geometry.axis[0], m_geometry.axis[1]);
    return *this;
}

} // namespace svgeom
