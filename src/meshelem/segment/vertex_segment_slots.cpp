/*
 * Keeps the two simplex slots of a segment, m_pSimpl[0] and m_pSimpl[1], one for each side, and
 * the orientation that goes with them. AttachSimplex fills the next free slot, while
 * AttachSimplexEx picks the slot by direction. ReplaceSimplex does the work of detaching a single
 * simplex. Turning goes through ReverseAll on the base or through SwapSides.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <utility>

namespace svgeom {

void VertexSegment::ReverseAll()
{
    if (m_pBase) {
        m_pBase->Reverse(true);
    }
}

void VertexSegment::SetEdgeSide(Simplex* s)
{
    // Slot 1 is taken only when it is filled and slot 0 is empty: {null, A} becomes {null, s},
    // while {A, B} becomes {s, B}.
    m_pSimpl[!m_pSimpl[0] && m_pSimpl[1] ? 1 : 0] = s;
}

bool VertexSegment::AttachSimplex(Simplex* s)
{
    if (!s) {
        return false;
    }
    if (m_pSimpl[0] == s || m_pSimpl[1] == s) {
        return true;
    }
    if (!m_pSimpl[0]) {
        m_pSimpl[0] = s;
        return true;
    }
    if (m_pSimpl[1]) {
        return false;
    }
    // A mismatch is flagged on the base, if there is one, but s is stored all the same. A false
    // result therefore means either a refused third simplex or a stored one that disagrees.
    const bool consistent = m_pSimpl[0]->IsNeighbourOrientationOK(s);
    if (!consistent && m_pBase) {
        m_pBase->SetFlag(VertexSegmentBase::eFlagInconsistent, true);
    }
    m_pSimpl[1] = s;
    return consistent;
}

void VertexSegment::AttachSimplexEx(SimplexEx* x)
{
    if (!x || FindSimplex(x->GetSimplex()) >= 0) {
        return;
    }
    const ETri reversed = x->IsReverse(this, eInitStatusLinked);
    if (reversed != eTriUndef) {
        m_pSimpl[reversed == eTriTrue ? 1 : 0] = x->GetSimplex();
    }
}

int VertexSegment::ReplaceSimplex(const Simplex* oldS, Simplex* newS)
{
    if (m_pSimpl[0] == oldS) {
        m_pSimpl[0] = newS;
        return 0;
    }
    // The extra null test keeps a null oldS from matching an empty slot 1; it can match only an
    // empty slot 0.
    if (m_pSimpl[1] && m_pSimpl[1] == oldS) {
        m_pSimpl[1] = newS;
        return 1;
    }
    return -1;
}

bool VertexSegment::Detach(const Simplex* s)
{
    const int slot = ReplaceSimplex(s, nullptr);
    return slot >= 0 && m_pSimpl[1 - slot] != nullptr;
}

void VertexSegment::Detach()
{
    for (BYTE i = 0; i < 2; ++i) {
        if (SimplexEx* x = SimplEx(i)) {
            x->Detach(this);
        }
    }
}

Simplex* VertexSegment::Isolate(const Simplex* s)
{
    const short slot = FindSimplex(s);
    if (slot < 0) {
        return nullptr;
    }
    // The other simplex is handed back and its slot emptied; s keeps its own.
    return std::exchange(m_pSimpl[1 - slot], nullptr);
}

void VertexSegment::ReplaceVertexInAdjacentSimplexes(Vertex* oldV, Vertex* newV)
{
    for (Simplex* s : m_pSimpl) {
        if (s) {
            s->ReplaceVtx(oldV, newV);
        }
    }
}

void VertexSegment::MakePositive(const Simplex* s, bool bFirst)
{
    if (s && m_pSimpl[bFirst ? 0 : 1] != s) {
        SwapSides();
    }
}

void VertexSegment::MakePositive()
{
    if (!m_pSimpl[0]) {
        ReverseAll();
    }
}

void VertexSegment::MakeValdSideOrder()
{
    if (FindSimplex() == 0 && IsReverse(0)) {
        SwapSides();
    }
}

void VertexSegment::SetFlag(BYTE level, BYTE f, bool on)
{
    if (level != kTriangleFlagLevel) {
        return;
    }
    for (Simplex* s : m_pSimpl) {
        if (s) {
            s->SetFlag(Simplex::ByteToFlag(f), on);
        }
    }
}

} // namespace svgeom
