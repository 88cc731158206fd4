#include "svgeom/foundation/math/movement.h"

#include "svgeom/foundation/math/mframe.h"

#include <cmath>

namespace svgeom {

Movement Movement::Translation(const SMat& v)
{
    Movement m;
    m.m_vTranslation = v;
    return m;
}

Movement Movement::Rotation(const Lineal& axis, double angle)
{
    Movement m;
    m.m_bTranslation = false;
    m.m_axis = axis;
    m.m_dAngle = angle;
    return m;
}

bool Movement::IsTrivial(double tol) const
{
    return m_bTranslation ? m_vTranslation.IsZero(tol) : std::abs(m_dAngle) < tol;
}

void Movement::Move(MFrame& frame) const
{
    if (m_bTranslation) {
        frame.TranslateGlob(m_vTranslation);
    } else {
        frame.Rotate(m_axis, m_dAngle);
    }
}

void Movement::Move(SMat& point) const
{
    if (m_bTranslation) {
        point += m_vTranslation;
    } else {
        m_axis.RotatePoint(point, m_dAngle);
    }
}

} // namespace svgeom
