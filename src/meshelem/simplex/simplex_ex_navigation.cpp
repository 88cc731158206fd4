/*
 * Answers how a triangle's sides, corners and neighbours lie to each other. The numbering behind
 * it is that side i runs from corner i to corner i + 1, modulo 3, so corner s - 1 faces side s.
 * Many lookups start from FindSide or FindCorner and get the rest by index arithmetic through Z.
 * The IsReverse group tells whether a segment runs against that order, by vertex identity first
 * and, in IsReverseEx, by measurement after that. GetEdgeStrip is the one query here that alters
 * segments.
 */
#include "svgeom/mesh/clipping/bi_segment_vtx.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

// Returns side i and moves i on, wrapping from 2 to 0, so the caller has to count the steps. A bad
// index gives null and leaves i alone; an empty side gives null too, but i still moves.
VertexSegment* SimplexEx::GetNextSide(int& i) const
{
    if (!InRange(i)) {
        return nullptr;
    }
    VertexSegment* side = m_pSide[i];
    i = Z(i + 1);
    return side;
}

VertexSegment* SimplexEx::GetPrevSide(int& i) const
{
    if (!InRange(i)) {
        return nullptr;
    }
    VertexSegment* side = m_pSide[i];
    i = Z(i - 1);
    return side;
}

int SimplexEx::FindSide(const VertexSegment* seg, bool* pForward) const
{
    for (int i = 0; i < 3; ++i) {
        // The test on seg keeps a null argument from matching an empty side.
        if (seg && m_pSide[i] == seg) {
            // An undetermined direction is reported as not forward. Without a match, pForward is
            // left untouched.
            if (pForward) {
                *pForward = IsReverse(seg, eInitStatusFull) == 0;
            }
            return i;
        }
    }
    return -1;
}

// pForward comes from the segment's comparison with a and b, so it speaks of the order of that
// pair and not, as in FindSide, of the triangle's.
VertexSegment* SimplexEx::GetSide(const Vertex* a, const Vertex* b, bool* pForward) const
{
    for (VertexSegment* side : m_pSide) {
        if (side && side->GetBase() && side->GetBase()->IsSame(a, b, pForward)) {
            return side;
        }
    }
    return nullptr;
}

VertexSegment* SimplexEx::GetCornerSide(const Vertex* v, bool bPrev) const
{
    const int c = FindCorner(v);
    if (c < 0) {
        return nullptr;
    }
    // Side c leaves corner c, and side c - 1 arrives at it.
    return m_pSide[bPrev ? Z(c - 1) : c];
}

VertexSegment* SimplexEx::GetOppositeSide(const Vertex* v) const
{
    const int c = FindCorner(v);
    // Corner 0 faces side 1, which joins corners 1 and 2. A vertex that is not a corner yields
    // side 0 instead of null.
    return m_pSide[c < 0 ? 0 : Z(c + 1)];
}

int SimplexEx::GetOtherCornerSide(const Vertex* v, const VertexSegmentBase* e) const
{
    const int s = e ? FindSide(VertexSegment::GetEx(e), nullptr) : -1;
    if (s < 0) {
        return -1;
    }
    // If v is an end of e, one of the two remaining sides touches it. If v is the corner facing e,
    // both do, and the preceding one is returned.
    for (const int candidate : {Z(s - 1), Z(s + 1)}) {
        const VertexSegment* side = m_pSide[candidate];
        if (side && side->GetBase() && (side->GetBase()->GetP() == v || side->GetBase()->GetQ() == v)) {
            return candidate;
        }
    }
    return -1;
}

// A null argument gives 0, while a segment that is not a side gives -1.
int SimplexEx::GetThirdSide(const VertexSegment* a, const VertexSegment* b) const
{
    if (!a || !b) {
        return 0;
    }
    const int i = FindSide(a, nullptr);
    const int j = FindSide(b, nullptr);
    if (i < 0 || j < 0) {
        return -1;
    }
    // The indices 0, 1 and 2 add up to 3, so sides 0 and 2 leave side 1. This needs a and b to be
    // different sides.
    return 3 - i - j;
}

int SimplexEx::FindOppositeVertex(const VertexSegment* seg) const
{
    const int s = FindSide(seg, nullptr);
    return s < 0 ? -1 : Z(s - 1);
}

Vertex* SimplexEx::GetOppositeVertex(const VertexSegment* seg) const
{
    const int c = FindOppositeVertex(seg);
    return c < 0 ? nullptr : m_pSimplex->GetVtx(c);
}

// Goes by the end vertices, so unlike GetOppositeVertex it does not need seg to be stored in
// m_pSide.
Vertex* SimplexEx::GetApex(const VertexSegment* seg) const
{
    if (!seg || !seg->GetBase()) {
        return nullptr;
    }
    return m_pSimplex->GetApex(seg->GetBase()->GetP(), seg->GetBase()->GetQ());
}

Vertex* SimplexEx::GetSideVertex(const VertexSegment* seg, int k) const
{
    if (!seg || !seg->GetBase()) {
        return nullptr;
    }
    const VertexSegmentBase* edge = seg->GetBase();
    const int s = FindSide(seg, nullptr);
    // k counts along the triangle, 0 for the start of the side and 1 for its end. When the segment
    // runs against the triangle, k = 0 turns into end 1, which is Q. A segment that is not a side
    // is read in this reversed way as well.
    const bool withSimplex = s >= 0 && edge->GetP() == m_pSimplex->GetVtx(s);
    const int end = withSimplex ? k : 1 - k;
    return end == 0 ? edge->GetP() : edge->GetQ();
}

int SimplexEx::GetSideIndex(int i) const
{
    // The result doubles as the segment slot for this triangle. The undefined value lies below
    // zero and becomes -1.
    const ETri reverse = IsReverse(m_pSide[Z(i)], eInitStatusFull);
    return reverse < 0 ? -1 : static_cast<int>(reverse);
}

Simplex* SimplexEx::GetNeighbour(WORD i) const
{
    const VertexSegment* side = i < 3 ? m_pSide[i] : nullptr;
    return side ? side->GetOppositeSimplex(m_pSimplex) : nullptr;
}

std::int8_t SimplexEx::FindNeighbour(const Simplex* s) const
{
    for (WORD i = 0; i < 3; ++i) {
        // Without the test on s, null would match a side that has no neighbour.
        if (s && GetNeighbour(i) == s) {
            return static_cast<std::int8_t>(i);
        }
    }
    return -1;
}

SimplexEx* SimplexEx::GetNext(BYTE c, bool bPrev) const
{
    // Sides c and c - 1 meet at corner c, so crossing one or the other walks around that corner in
    // either sense.
    return GetEx(GetNeighbour(static_cast<WORD>(bPrev ? Z(c - 1) : Z(c))));
}

void SimplexEx::GetCorner(BYTE c, BiSegmentVtx& out) const
{
    const VertexSegment* incoming = m_pSide[Z(c - 1)];
    const VertexSegment* outgoing = m_pSide[Z(c)];
    out.m_pSegm[0] = incoming ? incoming->GetBase() : nullptr;
    out.m_pSegm[1] = outgoing ? outgoing->GetBase() : nullptr;
    out.ResetMin();
}

void SimplexEx::GetEdgeStrip(VertexStrip& strip, bool bAlign)
{
    // Sides running against the triangle are turned first so that the strip goes head to tail. The
    // change stays in the segments, also for neighbours sharing them.
    for (int i = 0; i < 3; ++i) {
        if (m_pSide[i] && IsReverse(i) == 1) {
            m_pSide[i]->GetBase()->Reverse(true);
        }
    }
    for (VertexSegment* side : m_pSide) {
        strip.AddElem(side ? side->GetBase() : nullptr, false);
    }
    if (bAlign) {
        strip.Align();
    }
}

// Asks whether the three side pointers are filled, not whether a neighbour lies across them.
bool SimplexEx::IsInternal() const
{
    return m_pSide[0] && m_pSide[1] && m_pSide[2];
}

// Compares P alone and checks no pointers, so side i and its base must exist. The answer is never
// undefined.
ETri SimplexEx::IsReverse(int i) const
{
    return m_pSide[Z(i)]->GetBase()->GetP() != m_pSimplex->GetVtx(Z(i)) ? eTriTrue : eTriFalse;
}

ETri SimplexEx::IsReverse(const VertexSegment* seg, EInitStatus level) const
{
    if (!seg || !seg->GetBase()) {
        return eTriUndef;
    }
    const VertexSegmentBase* edge = seg->GetBase();
    const int c = m_pSimplex->FindVertex(edge->GetP(), level);
    if (c < 0) {
        // At full status a start vertex that is not a corner leaves the direction undefined. At
        // lower levels it may still be measured.
        return level >= eInitStatusFull ? eTriUndef : IsReverseEx(seg);
    }
    const int next = Z(c + 1);
    const bool atNext = level < eInitStatusFull ? m_pSimplex->FindVertex(edge->GetQ(), level) == next
                                                : m_pSimplex->GetVtx(next) == edge->GetQ();
    return atNext ? eTriFalse : eTriTrue;
}

ETri SimplexEx::IsReverseEx(const VertexSegment* seg) const
{
    if (!seg || !seg->GetBase()) {
        return eTriUndef;
    }
    const VertexSegmentBase* edge = seg->GetBase();
    const int first = FindCorner(edge->GetP());
    if (first >= 0) {
        return m_pSimplex->GetVtx(Z(first + 1)) == edge->GetQ() ? eTriFalse : eTriTrue;
    }
    // Past this point both ends are measured: an edge that lacks one has no direction.
    if (!edge->GetP() || !edge->GetQ()) {
        return eTriUndef;
    }
    const int second = FindCorner(edge->GetQ());
    if (second >= 0) {
        // A forward edge that ends at corner second starts at the corner before it, so P is
        // measured against that one.
        const double d = edge->GetP()->Dist(m_pSimplex->GetVtx(Z(second - 1)));
        return d < kNearCornerTolerance ? eTriFalse : eTriTrue;
    }
    SMat normal;
    if (!GetFaceNormal(normal)) {
        return eTriUndef;
    }
    SMat centroid;
    m_pSimplex->GetBariCenter(centroid);
    const SMat direction = edge->GetQ()->GetPoint() - edge->GetP()->GetPoint();
    const SMat towards = centroid - edge->GetP()->GetPoint();
    // The simplex lies to the left of an edge that runs with it, seen along the face normal.
    const int turn = direction.GetOrientation(towards, normal);
    return turn > 0 ? eTriFalse : (turn < 0 ? eTriTrue : eTriUndef);
}

// Reads the direction from the slot the segment keeps instead of comparing vertices, so it depends
// on the slot having been filled by direction.
ETri SimplexEx::IsReverseSegmOK(const VertexSegment* seg) const
{
    if (!seg) {
        return eTriUndef;
    }
    const short slot = seg->FindSimplex(m_pSimplex);
    return slot < 0 ? eTriUndef : static_cast<ETri>(slot);
}

} // namespace svgeom
