#pragma once
/// `Circle2D`, a circle of the plane by centre and radius.

#include "svgeom/foundation/geo2d/c2d_point.h"

namespace svgeom {

class Circle2D
{
public:
    /// Where a point lies against the circle.
    enum ELocation
    {
        eLocationInside = 0,
        eLocationOnCircle = 1,
        eLocationOutside = 2,
    };

    Circle2D(const C2DPoint& centre, double radius) : m_center(centre), m_dRadius(radius) {}

    const C2DPoint& GetCenter() const { return m_center; }
    double GetRadius() const { return m_dRadius; }
    /// On the circle within `tol` of it, else inside or outside.
    ELocation GetPointLocation(const C2DPoint& point, double tol) const;

private:
    C2DPoint m_center;
    double m_dRadius;
};

} // namespace svgeom
