#pragma once
/// A circle in space: its axis (a `Lineal` through the centre along the normal) and its radius.

#include "lineal.h"

namespace svgeom {

class Circle : public Lineal
{
public:
    /// The unit circle about the z axis.
    Circle() = default;
    Circle(const Lineal& axis, double radius) : Lineal(axis), m_dRadius(radius) {}

    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }
    /// Sets centre and normal from a line: its point and its direction.
    void SetAxis(const Lineal& axis) { Lineal::operator=(axis); }
    /// A filled circle stands for a disc.
    bool IsFilled() const { return m_bFilled; }
    void SetFilled(bool filled) { m_bFilled = filled; }

    /// n points of the circle, counter-clockwise about the axis from the reference direction's
    /// projection onto the circle's plane, the first point not repeated. Each sample is the point
    /// with the outward radial direction. A zero reference lets the circle choose one; the
    /// direction used, of unit length, is written back. False, with nothing written, for n below
    /// 1, an invalid axis or a reference along the axis.
    bool GetSampling(int n, SMat& reference, Lineal* samples) const;

private:
    double m_dRadius = 1.0;
    bool m_bFilled = false;
};

} // namespace svgeom
