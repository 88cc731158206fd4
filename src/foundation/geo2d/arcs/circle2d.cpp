/*
 * Sorts a point by its signed distance from the rim; a distance of exactly the tolerance still
 * counts as on the circle.
 */
#include "svgeom/foundation/geo2d/arcs/circle2d.h"

#include <cmath>

namespace svgeom {

Circle2D::ELocation Circle2D::GetPointLocation(const C2DPoint& point, double tol) const
{
    const double offset = m_center.Dist(point) - m_dRadius;
    if (std::fabs(offset) <= tol) {
        return eLocationOnCircle;
    }
    return offset < 0.0 ? eLocationInside : eLocationOutside;
}

} // namespace svgeom
