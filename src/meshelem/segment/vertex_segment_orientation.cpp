/*
 * Decides which way the triangles run along an edge and checks the links between them. By
 * convention the triangle in slot 0 runs from P to Q and the one in slot 1 from Q to P. The
 * queries read this from the triangle layers, and IsValidEx tests that a stored edge obeys it.
 * Code that fills the slots has to keep to this order, because lookups by direction depend on it.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

// False also covers a bad index, a missing layer and an undetermined direction, so it does not
// prove that the triangle runs forward.
bool VertexSegment::IsReverse(int i) const
{
    if (i != 0 && i != 1) {
        return false;
    }
    const SimplexEx* x = SimplEx(static_cast<BYTE>(i));
    return x && x->IsReverse(this, eInitStatusFull) == eTriTrue;
}

// Tells which slot the forward-running triangle belongs to, judging by slot 0 if it has a layer
// and otherwise by slot 1. The slot named may be empty: a lone reversed triangle in slot 1 gives
// 0.
BYTE VertexSegment::FindPositiveSimpl() const
{
    if (const SimplexEx* x = SimplEx(0)) {
        return x->IsReverse(this, eInitStatusFull) == eTriTrue ? 1 : 0;
    }
    const SimplexEx* x = SimplEx(1);
    if (!x) {
        return kUnknownSlot;
    }
    return x->IsReverse(this, eInitStatusFull) == eTriTrue ? 0 : 1;
}

// Like GetSimplex by vertex and direction, but corrects for triangles stored in the wrong slots by
// checking the real direction of one of them. A vertex other than P is treated as Q.
Simplex* VertexSegment::GetSimplexOriented(const Vertex* v, bool bFwd, EInitStatus level) const
{
    const int occupied = FindSimplex();
    if (occupied < 0) {
        return nullptr;
    }
    bool first = m_pBase && m_pBase->GetP() == v;
    if (!bFwd) {
        first = !first;
    }
    const SimplexEx* x = SimplEx(static_cast<BYTE>(occupied));
    const ETri reversed = x ? x->IsReverse(this, level) : eTriUndef;
    if (reversed == eTriUndef) {
        return nullptr;
    }
    // Slot 1's triangle runs against the edge by convention, so its answer counts the other way.
    const ETri flipping = occupied == 0 ? eTriTrue : eTriFalse;
    // Forward from P starts at slot 0. If slot 0's triangle turns out reversed, the answer moves
    // to slot 1; if the only triangle is a reversed one in slot 1, the order is as expected and
    // the result is the empty slot 0.
    if (reversed == flipping) {
        first = !first;
    }
    return m_pSimpl[first ? 0 : 1];
}

Simplex* VertexSegment::GetSimplexOriented(bool bFwd) const
{
    return GetSimplexOriented(m_pBase ? m_pBase->GetP() : nullptr, bFwd, eInitStatusFull);
}

// One step of a walk around v: takes the triangle lying in the given direction and returns its
// side at that corner. Null ends the walk at a border.
VertexSegment* VertexSegment::GetNext(const Vertex* v, bool bFwd, EInitStatus) const
{
    if (!v) {
        return nullptr;
    }
    SimplexEx* x = SimplexEx::GetEx(GetSimplex(v, bFwd, nullptr));
    return x ? x->GetCornerSide(const_cast<Vertex*>(v), bFwd) : nullptr;
}

// The base must point back to this layer, and one triangle may not fill both slots. Two empty
// slots are allowed.
bool VertexSegment::IsValid() const
{
    return m_pBase && m_pBase->GetEx() == this && m_pBase->IsValid() && (!m_pSimpl[0] || m_pSimpl[0] != m_pSimpl[1]);
}

bool VertexSegment::IsValidEx(bool bIgnoreSecond) const
{
    if (!IsValid()) {
        return false;
    }
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* x = SimplEx(i);
        // The link has to hold both ways: a triangle in a slot must list this edge among its
        // sides.
        if (x && (!x->IsValidMin() || x->FindSide(this, nullptr) < 0)) {
            return false;
        }
    }
    const Simplex* oriented = GetSimplexOriented(true);
    // A null result is let through, since a border edge may have nothing on its forward side.
    if (oriented && oriented != m_pSimpl[0]) {
        return false;
    }
    if (m_pSimpl[0] && IsReverse(0)) {
        return false;
    }
    // bIgnoreSecond drops just this direction test; slot 1's triangle has already been checked for
    // its own validity and its link to the edge.
    return bIgnoreSecond || !m_pSimpl[1] || IsReverse(1);
}

bool VertexSegment::IsValidOrientation() const
{
    // A border edge has no pair of triangles to disagree, so it passes.
    return !IsInternal() || m_pSimpl[0]->IsNeighbourOrientationOK(m_pSimpl[1]);
}

bool VertexSegment::IsValidLength(double d) const
{
    return m_pBase && d <= m_pBase->GetLength();
}

void VertexSegment::ToSegment(Segment& seg) const
{
    if (m_pBase) {
        m_pBase->ToSegment(seg, false);
    }
}

} // namespace svgeom
