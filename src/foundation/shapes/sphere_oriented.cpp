/*
 * Grows a sphere about its fixed centre until it reaches a given point; it never shrinks.
 */
#include "svgeom/foundation/shapes/sphere_oriented.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SphereOriented, RefObj)

void SphereOriented::Include(const SMat& p)
{
    const double distance = m_sphere.GetCenter().Dist(p);
    if (distance > m_sphere.GetRadius()) {
        m_sphere.SetRadius(distance);
    }
}

} // namespace svgeom
