// Snapping a hit to the triangle's corners and sides with the mesh's tolerances there.

#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/mesh/clipping/simpl_inters_info_ex.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <algorithm>

namespace svgeom {

void SimplIntersInfoEx::Distances(const SimplPoint& p, double* toSides, double* toCorners) const
{
    for (int i = 0; i < 3; ++i) {
        toSides[i] = p.CalcDistToSide(i, m_tri);
        toCorners[i] = (p.m_pt - m_tri.GetVertex(i)).Norm();
    }
}

// Tries the corners first and then the sides, and returns false with p unchanged if it is already
// on a corner or there is no simplex. ds and dc hold the distances to sides and corners, tc the
// tolerance of each corner.
bool SimplIntersInfoEx::StickSimplex(SimplPoint& p) const
{
    if (p.m_eLocn == SimplPointBase::locnCorner || !m_pSimplex) {
        return false;
    }
    const double t = p.m_dTol;
    double ds[3];
    double dc[3];
    Distances(p, ds, dc);
    double tc[3];
    m_pSimplex->GetCornerTolerances(tc, t);
    int k = 0;
    // k becomes the first side whose distance lies in [0, t), or 3 when there is none; a negative
    // distance never counts as near.
    while (k < 3 && !(ds[k] >= 0.0 && ds[k] < t)) {
        ++k;
    }
    if (k < 3) {
        // A neighbour across the near side may hold its shared corners more loosely.
        const SimplexEx* x = m_pSimplex->GetEx();
        const Simplex* neighbour = x ? x->GetNeighbour(static_cast<WORD>(k)) : nullptr;
        if (neighbour) {
            // Side k runs between corners k and k + 1, wrapping round, so side 2 joins corners 2
            // and 0. If the neighbour does not have one of these vertices, nothing is snapped. The
            // maximum can only widen a tolerance.
            for (const int c : {k, SimplexEx::Z(k + 1)}) {
                const int j = neighbour->FindVertex(m_pSimplex->GetVtx(c), eInitStatusFull);
                if (j < 0) {
                    return false;
                }
                tc[c] = std::max(tc[c], neighbour->GetCornerStickyToler(j, t));
            }
        }
    }
    // The first corner within its tolerance wins, not the nearest. With distances 0.03 and 0.01 to
    // corners 0 and 1 and tolerances of 0.05, p goes to corner 0.
    for (int c = 0; c < 3; ++c) {
        if (dc[c] >= 0.0 && tc[c] > dc[c]) {
            p.SetLocation(SimplPointBase::locnCorner, c);
            // The side parameter and the barycentric values belonged to the old location, so they
            // are dropped with it.
            p.m_dSideParam = 0.0;
            p.m_bBaryComputed = false;
            return true;
        }
    }
    if (k == 3) {
        return false;
    }
    const int a = SimplexEx::Z(k - 1);
    const int b = SimplexEx::Z(k + 1);
    const auto far = [&](int s) { return ds[s] < 0.0 || ds[s] > t; };
    if (far(a) && far(b)) {
        return p.StickToSide(k, m_tri);
    }
    // At least one other side is near as well, b being preferred to a, and the closer of it and k
    // is taken. For k = 0, t = 0.1 and ds = {0.06, 0.02, 0.5}, b is side 1, m becomes 1, and p
    // goes to side 1.
    const int m = far(b) ? a : b;
    return p.StickToSide(ds[k] <= ds[m] ? k : m, m_tri);
}

BYTE SimplIntersInfoEx::StickGeometry()
{
    if (!m_pSimplex) {
        return 0;
    }
    if (StickSimplex(m_hit[0])) {
        // Snapping may have moved the hit to a corner, so the stored vertex must follow it.
        StoreVertex();
        return kStuckSimplex;
    }
    return 0;
}

// The side found first is kept when its corner angle is wide enough. Otherwise the next side, or
// the previous one with bPrev, replaces it if it is strictly closer.
BYTE SimplIntersInfoEx::GetNearestSide(BYTE k, const Triangle3D& tri, bool bPrev, double angle) const
{
    const int s = m_hit[0].GetNearestSide(k, tri, bPrev);
    if (kCornerAngleFactor * angle <= GetCornerAngle(s)) {
        return static_cast<BYTE>(s);
    }
    const int other = SimplexEx::Z(bPrev ? s - 1 : s + 1);
    return static_cast<BYTE>(m_hit[0].CalcDistToSide(s, tri) > m_hit[0].CalcDistToSide(other, tri) ? other : s);
}

bool SimplIntersInfoEx::IsNearEdge(double a, double b, BYTE* pSide) const
{
    int estimatedSide = kNoSide;
    double weight = 0.0;
    const double estimate = GetMinAngleSideEstim(estimatedSide, weight);
    // The estimate decides only when its weight is high enough, and then only outside the band
    // from a to b. With a = 0.1 and b = 0.5, an estimate of 0.3 settles nothing and the corner
    // angles are compared below.
    if (weight > kEstimateWeight) {
        if (a > estimate) {
            return GiveNearestSide(pSide);
        }
        if (estimate > b) {
            return false;
        }
    }
    if (!m_pSimplex) {
        return false;
    }
    // A corner of the simplex that has widened by less than a since the record was made.
    Triangle3D tri;
    m_pSimplex->ToTriang3D(tri);
    for (int c = 0; c < 3; ++c) {
        if (a > tri.GetCornerAngle(c) - m_dCornerAngle[c]) {
            return GiveNearestSide(pSide);
        }
    }
    // Only this last exit gives the estimated side along with false; the earlier false returns
    // leave *pSide unwritten.
    if (pSide) {
        *pSide = static_cast<BYTE>(estimatedSide);
    }
    return false;
}

bool SimplIntersInfoEx::GiveNearestSide(BYTE* pSide) const
{
    if (pSide) {
        *pSide = static_cast<BYTE>(m_hit[0].CalcNearestSide(m_tri));
    }
    return true;
}

} // namespace svgeom
