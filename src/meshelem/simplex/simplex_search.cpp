/*
 * Finds where a vertex, an edge or another triangle meets this one, and answers with corner or
 * side numbers 0 to 2, or -1 for no match. Side i runs from corner i to the next corner round,
 * with ZCorner wrapping the numbers. Matching by address is the base for the side, direction and
 * orientation queries; FindVertex alone goes on to twins and then to positions. The triangle
 * itself is not changed.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

int Simplex::FindIdentical(const Vertex* v) const
{
    if (!v) {
        return -1;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_pVtx[i] == v) {
            return i;
        }
    }
    return -1;
}

// Vertices are twins when either names the other or both name the same third vertex. Both
// arguments must be non-null.
bool Simplex::AreTwins(const Vertex* a, const Vertex* b)
{
    const Vertex* twinA = a->GetTwin();
    const Vertex* twinB = b->GetTwin();
    return twinA == b || twinB == a || (twinA && twinA == twinB);
}

int Simplex::FindVertex(const Vertex* v, EInitStatus level) const
{
    if (!v) {
        return -1;
    }
    // Below the full level a twin counts as much as the vertex itself, corner by corner: a twin at
    // corner 0 wins over the very vertex at corner 1. Position is tried only after all three
    // corners have failed.
    const bool bFollowTwins = level < eInitStatusFull;
    for (int i = 0; i < 3; ++i) {
        if (m_pVtx[i] == v || (bFollowTwins && m_pVtx[i] && AreTwins(m_pVtx[i], v))) {
            return i;
        }
    }
    return bFollowTwins ? FindVertexByVal(v->GetPoint().GetBuffer(), kFindByValueTolerance) : -1;
}

// The first corner closer than tol is taken, even if a later one is closer still. Failing that,
// the nearest corner serves if it is within kNearestCornerFallback.
int Simplex::FindVertexByVal(const double* p, double tol) const
{
    const SMat point(p);
    int nearest = -1;
    double nearestDist = kNoValue;
    for (int i = 0; i < 3; ++i) {
        if (!m_pVtx[i]) {
            continue;
        }
        const double dist = m_pVtx[i]->GetPoint().Dist(point);
        if (dist < tol) {
            return i;
        }
        if (dist < nearestDist) {
            nearestDist = dist;
            nearest = i;
        }
    }
    return nearestDist <= kNearestCornerFallback ? nearest : -1;
}

int Simplex::FindSharedVertex(const Simplex* other, int* pOtherCorner) const
{
    if (!other) {
        return -1;
    }
    for (int i = 0; i < 3; ++i) {
        const int there = other->FindIdentical(m_pVtx[i]);
        if (there >= 0) {
            if (pOtherCorner) {
                *pOtherCorner = there;
            }
            return i;
        }
    }
    return -1;
}

int Simplex::FindSharedSide(const Simplex* other, int*) const
{
    if (other == this) {
        return -1;
    }
    // c is the lowest shared corner. If corners 0 and 2 are shared, c is 0, corner 1 fails, and
    // the side from corner 2 to corner 0 is returned as 2.
    const int c = FindSharedVertex(other, nullptr);
    if (c < 0) {
        return -1;
    }
    if (other->FindIdentical(m_pVtx[ZCorner(c + 1)]) >= 0) {
        return c;
    }
    if (other->FindIdentical(m_pVtx[ZCorner(c - 1)]) >= 0) {
        return ZCorner(c - 1);
    }
    return -1;
}

std::int8_t Simplex::FindSide(const Vertex* a, const Vertex* b, bool* pForward) const
{
    const int ia = FindIdentical(a);
    const int ib = FindIdentical(b);
    if (ia < 0 || ib < 0) {
        return -1;
    }
    // With a at corner 2 and b at corner 0 the side is 2 and runs forward; with the two exchanged
    // it is still side 2, but backward.
    const bool bForward = ib == ZCorner(ia + 1);
    if (pForward) {
        *pForward = bForward;
    }
    return static_cast<std::int8_t>(bForward ? ia : ib);
}

std::int8_t Simplex::FindSide(const VertexSegment* seg, bool* pForward) const
{
    const VertexSegmentBase* edge = seg ? seg->GetBase() : nullptr;
    return edge ? FindSide(edge->GetP(), edge->GetQ(), pForward) : -1;
}

ETri Simplex::IsReverseSide(const VertexSegmentBase* e) const
{
    const int ip = FindIdentical(e->GetP());
    const int iq = FindIdentical(e->GetQ());
    if (ip < 0 || iq < 0) {
        return eTriUndef;
    }
    return iq == ZCorner(ip + 1) ? eTriFalse : eTriTrue;
}

// Two neighbours agree when they run along their common side in opposite directions. For corners
// A, B, C here and B, A, D there, A is found first with c = 0 and d = 1; the next corner here and
// the previous one there are both B, so the result is true.
bool Simplex::IsNeighbourOrientationOK(const Simplex* other) const
{
    int d = -1;
    const int c = FindSharedVertex(other, &d);
    if (c < 0) {
        return false;
    }
    const Vertex* nextHere = m_pVtx[ZCorner(c + 1)];
    const Vertex* prevHere = m_pVtx[ZCorner(c - 1)];
    return nextHere == other->m_pVtx[ZCorner(d - 1)] || prevHere == other->m_pVtx[ZCorner(d + 1)];
}

} // namespace svgeom
