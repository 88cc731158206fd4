#include "svgeom/foundation/math/planeal_loc.h"

#include "svgeom/foundation/math/triangle3d.h"

#include <cmath>

namespace svgeom {

namespace {

/// A crossing this near a corner is reported as the corner.
constexpr double kCornerTol = 10.0 * kGeomTol;

} // namespace

int PlanealLoc::GetIntersectionTriangleEdge(const Triangle3D& tri, SMat& p, bool& bAtCorner, bool bBothWays) const
{
    bAtCorner = false;
    SMat n;
    if (!m_bHalfPlane || !tri.GetNormal(n)) {
        return -1;
    }
    // The half-plane meets the triangle's plane along a ray from the line's point, leaning inward.
    SMat ray;
    if (!ray.CrossProdNormalized(n, m_normal)) {
        return -1;
    }
    if (ray.Prod(m_inward) < 0.0) {
        ray.SwapDirection();
    }
    const SMat start = m_point - n * (m_point - tri.GetVertex(0)).Prod(n);
    int side = tri.GetRayExit(start, ray, n, p);
    if (side < 0 && bBothWays) {
        side = tri.GetRayExit(start, -ray, n, p);
    }
    if (side < 0) {
        return -1;
    }
    for (int i = 0; i < 3; ++i) {
        if (p.Dist(tri.GetVertex(i)) < kCornerTol) {
            bAtCorner = true;
        }
    }
    return side;
}

} // namespace svgeom
