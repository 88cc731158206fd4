/*
 * Keeps the links between a triangle's layer and its side segments. m_pSide names the segments,
 * and each segment holds its simplexes in slots by direction. Some methods change one direction of
 * this link and others both, so callers have to pair them. The replacing methods build on
 * RelinkSide, then fill the new segment's slot and, in ReplaceSideEx, the corners as well. Flags,
 * data and state updates pass from here down to sides and vertices.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

namespace svgeom {

namespace {

// These slot numbers agree with GetSideIndex, which gives 0 for a side running with the simplex
// and 1 for one running against it. Change them together.
constexpr BYTE kSlotWith = 0;
constexpr BYTE kSlotAgainst = 1;

} // namespace

// Sets the triangle's pointer alone. The segment is not told, so LinkSide or UpdateSides has to
// follow if it should hold the simplex.
void SimplexEx::AttachSide(VertexSegment* seg)
{
    const std::int8_t i = seg ? m_pSimplex->FindSide(seg, nullptr) : -1;
    if (i >= 0) {
        m_pSide[i] = seg;
    }
}

void SimplexEx::AttachSide(BYTE i, VertexSegment* seg)
{
    CSide(i) = seg;
}

// Links both ways. A direction that IsReverseEx cannot tell is treated as running with the
// simplex, so the segment still receives it in slot 0.
void SimplexEx::AttachSideEx(BYTE i, VertexSegment* seg)
{
    CSide(i) = seg;
    if (seg) {
        seg->SetSide(IsReverseEx(seg) == eTriTrue ? kSlotAgainst : kSlotWith, m_pSimplex);
    }
}

// Unlike AttachSideEx, this leaves the segment alone when the direction is unknown.
void SimplexEx::LinkSide(int i)
{
    VertexSegment* side = GetSideSegment(i);
    const int slot = side ? GetSideIndex(i) : -1;
    if (slot >= 0) {
        side->SetSide(static_cast<BYTE>(slot), m_pSimplex);
    }
}

void SimplexEx::UpdateSides()
{
    for (VertexSegment* side : m_pSide) {
        if (side) {
            side->AttachSimplex(m_pSimplex);
        }
    }
}

void SimplexEx::UpdateSides(const Simplex* old)
{
    for (VertexSegment* side : m_pSide) {
        if (side) {
            side->ReplaceSimplex(old, m_pSimplex);
        }
    }
}

// Clears the segments' end of the link and leaves m_pSide filled, so the old sides can still be
// read from the triangle afterwards.
void SimplexEx::Detach()
{
    for (VertexSegment* side : m_pSide) {
        if (side) {
            side->Detach(m_pSimplex);
        }
    }
}

// The mirror image of Detach(): empties the triangle's pointer and leaves the segment's slot as it
// is.
void SimplexEx::Detach(const VertexSegment* seg)
{
    const int s = FindSide(seg, nullptr);
    if (s >= 0) {
        m_pSide[s] = nullptr;
    }
}

void SimplexEx::DetachSide(BYTE i)
{
    VertexSegment*& side = CSide(i);
    if (side) {
        side->Detach(m_pSimplex);
    }
    // Cleared after the segment has let go, because side refers to the stored pointer itself.
    side = nullptr;
}

// The half that the replacements share: old lets the simplex go and its index now points at
// replacement, whose own slot is left for the caller to fill. Returns -1 on null or when old is
// not a side. If both are the same segment, the index is returned and nothing changes.
int SimplexEx::RelinkSide(VertexSegment* old, VertexSegment* replacement)
{
    if (!old || !replacement) {
        return -1;
    }
    const int s = FindSide(old, nullptr);
    if (s >= 0 && old != replacement && m_pSide[s] != replacement) {
        old->Detach(m_pSimplex);
        m_pSide[s] = replacement;
    }
    return s;
}

int SimplexEx::ReplaceSide(VertexSegment* old, VertexSegment* replacement)
{
    const int s = RelinkSide(old, replacement);
    // A segment that already holds this simplex keeps its slot rather than filling a second one.
    if (s >= 0 && old != replacement && replacement->FindSimplex(m_pSimplex) < 0) {
        replacement->AttachSimplex(m_pSimplex);
    }
    return s;
}

// bFwd must say whether replacement runs with this simplex, since it picks the slot. ReplaceSide
// leaves that choice to the segment.
int SimplexEx::ReplaceSide2(VertexSegment* old, VertexSegment* replacement, bool bFwd)
{
    const int s = RelinkSide(old, replacement);
    if (s >= 0 && old != replacement) {
        replacement->SetSide(bFwd ? kSlotWith : kSlotAgainst, m_pSimplex);
    }
    return s;
}

int SimplexEx::ReplaceSideEx(VertexSegment* old, VertexSegment* replacement, bool bFwd)
{
    const int s = ReplaceSide2(old, replacement, bFwd);
    // Also runs when old and replacement are the same, which then rereads the two corners from the
    // segment.
    if (s >= 0) {
        UpdateVertFromSide(static_cast<WORD>(s), replacement, bFwd);
    }
    return s;
}

void SimplexEx::UpdateVertFromSide(WORD i, const VertexSegment* seg, bool bFwd)
{
    const VertexSegmentBase* edge = seg ? seg->GetBase() : nullptr;
    if (!edge) {
        return;
    }
    // Side i spans corners i and i + 1, wrapping at 3. With i = 2 and bFwd false, corner 2 takes Q
    // and corner 0 takes P.
    Vtx(Z(i)) = bFwd ? edge->GetP() : edge->GetQ();
    Vtx(Z(i + 1)) = bFwd ? edge->GetQ() : edge->GetP();
}

// Data flows the other way from UpdateVertFromSide: the corners are the source and the segment's
// ends are written, which a neighbour on the same segment sees too.
void SimplexEx::UpdateSideEnds(WORD i, bool bFwd)
{
    VertexSegment* side = GetSideSegment(i);
    VertexSegmentBase* edge = side ? side->GetBase() : nullptr;
    if (!edge) {
        return;
    }
    Vertex* start = Vtx(Z(i));
    Vertex* end = Vtx(Z(i + 1));
    edge->SetP(bFwd ? start : end);
    edge->SetQ(bFwd ? end : start);
}

void SimplexEx::UpdateSideEnds(bool bFwd)
{
    for (WORD i = 0; i < 3; ++i) {
        UpdateSideEnds(i, bFwd);
    }
}

// Fills corners from sides, the reverse of the overloads with bFwd. It stops at the first empty
// side, so later corners keep their vertices.
void SimplexEx::UpdateSideEnds()
{
    for (int i = 0; i < 3 && m_pSide[i]; ++i) {
        Vtx(i) = GetSideVertex(m_pSide[i], 0);
    }
}

void SimplexEx::SetSideVertex(int i, Vertex* v)
{
    VertexSegment* side = GetSideSegment(i);
    VertexSegmentBase* edge = side ? side->GetBase() : nullptr;
    if (!edge) {
        return;
    }
    // Picks the end at which the triangle enters side i. IsReverse compares P with the present
    // corner, so call this before that corner is replaced, or the other end may be overwritten.
    if (IsReverse(i) == eTriFalse) {
        edge->SetP(v);
    } else {
        edge->SetQ(v);
    }
}

// The segment itself is turned, so its direction also changes for a neighbour that shares it.
void SimplexEx::SetSideOrientation(bool)
{
    for (int i = 0; i < 3; ++i) {
        if (m_pSide[i] && IsReverse(i) == eTriTrue) {
            m_pSide[i]->GetBase()->Reverse(true);
        }
    }
}

int SimplexEx::ReplaceVtx(const Vertex* old, Vertex* replacement)
{
    const int c = FindCorner(old);
    // Tested before anything is written, so -1 means that corners and segments are unchanged.
    if (c < 0 || !m_pSide[c] || !m_pSide[Z(c - 1)]) {
        return -1;
    }
    m_pSimplex->ReplaceVtx(old, replacement);
    // Side c starts at corner c and side c - 1 ends there; for corner 0 these are sides 0 and 2.
    // Both need a base segment.
    m_pSide[c]->GetBase()->ReplaceEnd(old, replacement);
    m_pSide[Z(c - 1)]->GetBase()->ReplaceEnd(old, replacement);
    return c;
}

void SimplexEx::SwapSide(VertexSegment* seg)
{
    if (VertexSegment* twin = seg ? seg->GetLinked() : nullptr) {
        ReplaceSide(seg, twin);
    }
}

void SimplexEx::SwapSides()
{
    // Taken by reference so that assigning the twin changes m_pSide. Sides without a twin stay in
    // place.
    for (VertexSegment*& side : m_pSide) {
        VertexSegment* twin = side ? side->GetLinked() : nullptr;
        if (twin) {
            side->Detach(m_pSimplex);
            side = twin;
            twin->AttachSimplex(m_pSimplex);
        }
    }
}

void SimplexEx::Swap(bool bClone)
{
    m_pSimplex->SwapVertexes(bClone, false, nullptr);
    SwapSides();
}

void SimplexEx::Reverse()
{
    m_pSimplex->Reverse();
    // Fits a reversal that exchanges corners 1 and 2: (a, b, c) becomes (a, c, b), whose sides ac,
    // cb, ba are the old sides 2, 1, 0.
    std::swap(m_pSide[0], m_pSide[2]);
}

// Folds the triangle away at seg. Its other two sides become one, with a kept and handed to the
// neighbour across b.
void SimplexEx::Collapse(VertexSegment* seg)
{
    const int s = FindSide(seg, nullptr);
    if (s < 0) {
        return;
    }
    VertexSegment* a = m_pSide[Z(s - 1)];
    VertexSegment* b = m_pSide[Z(s + 1)];
    if (a && b) {
        // The neighbour runs along b opposite to this triangle, from the corner facing seg, and
        // that is how a runs here. The direction of a in this triangle is therefore right for the
        // neighbour too.
        const bool aAlong = IsReverse(Z(s - 1)) == eTriFalse;
        if (SimplexEx* neighbour = GetEx(b->GetOppositeSimplex(m_pSimplex))) {
            neighbour->ReplaceSideEx(b, a, aAlong);
        }
    }
    // Has to come last, because b is asked above for the simplex opposite this one.
    Detach();
}

void SimplexEx::SetFlag(BYTE level, BYTE flag, bool v)
{
    SetFlag2(level, true, flag, v);
}

// A level other than layer or vertices falls through to the sides. bOnEx chooses between the layer
// object and its base, but has no effect on vertices.
void SimplexEx::SetFlag2(BYTE level, bool bOnEx, BYTE flag, bool v)
{
    if (level == kFlagLevelLayer) {
        if (bOnEx) {
            SetFlag(flag, v);
        } else {
            m_pSimplex->SetFlag(Simplex::ByteToFlag(flag), v);
        }
        return;
    }
    if (level == kFlagLevelVertices) {
        for (int i = 0; i < 3; ++i) {
            if (Vertex* vertex = m_pSimplex->GetVtx(i)) {
                vertex->SetFlag(Vertex::ByteToFlag(flag), v);
            }
        }
        return;
    }
    for (VertexSegment* side : m_pSide) {
        if (!side) {
            continue;
        }
        if (bOnEx) {
            side->SetFlag(flag, v);
        } else if (side->GetBase()) {
            side->GetBase()->SetFlag(VertexSegmentBase::IntToFlag(flag), v);
        }
    }
}

void SimplexEx::SetVtxData(DWORD d)
{
    for (int i = 0; i < 3; ++i) {
        const Vertex* vertex = m_pSimplex->GetVtx(i);
        if (vertex && vertex->GetExLayer()) {
            vertex->GetExLayer()->SetData(d);
        }
    }
}

void SimplexEx::UpdateState()
{
    for (int i = 0; i < 3; ++i) {
        const Vertex* vertex = m_pSimplex->GetVtx(i);
        if (vertex && vertex->GetExLayer()) {
            // The update word names the triangle's layer: it carries a pointer.
            vertex->GetExLayer()->UpdateState(reinterpret_cast<DWORD_PTR>(this));
        }
    }
}

} // namespace svgeom
