#pragma once
/// A rigid motion of one kind: a translation by a vector, or a rotation by an angle about a line.

#include "lineal.h"

namespace svgeom {

class MFrame;

class Movement
{
public:
    /// The trivial translation by the zero vector.
    Movement() = default;
    static Movement Translation(const SMat& v);
    /// The right-handed rotation by `angle` radians about `axis`.
    static Movement Rotation(const Lineal& axis, double angle);

    bool IsTranslation() const { return m_bTranslation; }
    /// Moves nothing: a translation shorter than tol, or a rotation by less than tol radians.
    bool IsTrivial(double tol = kGeomTol) const;

    const SMat& GetTranslation() const { return m_vTranslation; }
    void SetTranslation(const SMat& v) { m_vTranslation = v; }
    const Lineal& GetAxis() const { return m_axis; }
    void SetAxis(const Lineal& axis) { m_axis = axis; }
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    /// Makes it a rotation by `angle` about the line through the origin along `direction`; the
    /// translation stays and is applied first by `MoveLoc`.
    void SetRotation(const SMat& direction, double angle);
    /// Back to the trivial movement: no translation and angle 0 about the x axis.
    void Reset();

    /// Moves the frame (its origin and axes) in global coordinates.
    void Move(MFrame& frame) const;
    /// Moves a point in global coordinates.
    void Move(SMat& point) const;
    /// Moves the frame in its own coordinates: along the translation, then by the angle about the
    /// axis read in the translated frame. Both parts apply, whatever the kind.
    void MoveLoc(MFrame& frame) const;

private:
    bool m_bTranslation = true;
    SMat m_vTranslation;
    Lineal m_axis{SMat(), SMat(1.0, 0.0, 0.0)};
    double m_dAngle = 0.0;
};

} // namespace svgeom
