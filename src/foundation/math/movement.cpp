/*
 * Holds a motion, a shift or a turn about a line, and applies it to points and frames. Move
 * follows m_bTranslation and works in global coordinates, while MoveLoc reads the stored values in
 * the frame's own coordinates.
 */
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
    // The same tol is a length for a shift and an angle for a turn.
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

void Movement::SetRotation(const SMat& direction, double angle)
{
    // The stored shift is kept: Move no longer uses it, but MoveLoc still applies it.
    m_bTranslation = false;
    m_axis.Set(SMat(), direction);
    m_dAngle = angle;
}

void Movement::Reset()
{
    *this = Movement();
}

void Movement::MoveLoc(MFrame& frame) const
{
    // The flag is not consulted here. The shift goes first, so the axis is made global through the
    // frame in its shifted place.
    frame.Translate(m_vTranslation);
    if (m_dAngle != 0.0) {
        Lineal axis = m_axis;
        frame.ToGlobal(axis);
        frame.Rotate(axis, m_dAngle);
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
