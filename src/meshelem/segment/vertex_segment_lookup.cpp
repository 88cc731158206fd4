/*
 * Finds the triangles next to an edge and the edge's place within them. An edge has two slots,
 * either of which may be empty, and a border edge may have its triangle in slot 1. Simplices are
 * stored in the slots, and SimplEx reaches the layer object that knows the sides. Failed searches
 * give null or -1.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

SimplexEx* VertexSegment::SimplEx(BYTE i) const
{
    return SimplexEx::GetEx(Simpl(i));
}

// Slot 0 wins when both are filled; -1 means the edge has no triangle at all.
int VertexSegment::FindSimplex() const
{
    if (m_pSimpl[0]) {
        return 0;
    }
    return m_pSimpl[1] ? 1 : -1;
}

Simplex* VertexSegment::GetSimplex() const
{
    const int i = FindSimplex();
    return i < 0 ? nullptr : m_pSimpl[i];
}

Simplex* VertexSegment::GetAnySimplex(int* pi) const
{
    const int i = FindSimplex();
    if (pi) {
        *pi = i;
    }
    return i < 0 ? nullptr : m_pSimpl[i];
}

short VertexSegment::FindSimplex(const Simplex* s) const
{
    if (!s) {
        return -1;
    }
    if (m_pSimpl[0] == s) {
        return 0;
    }
    return m_pSimpl[1] == s ? 1 : -1;
}

// Returns the list position of the triangle across from s, or null if that triangle or its layer
// is absent.
POSITION VertexSegment::GetPosnOpposite(const Simplex* s) const
{
    const SimplexEx* x = SimplexEx::GetEx(GetOppositeSimplex(s));
    return x ? x->GetPosition() : nullptr;
}

// Any vertex other than P selects slot 1, including one that is not on the edge, so the caller has
// to know that v is an end.
Simplex* VertexSegment::GetSimplex(const Vertex* v) const
{
    return m_pBase && m_pBase->GetP() == v ? m_pSimpl[0] : m_pSimpl[1];
}

// Unlike the overload above, rejects a vertex that is not an end. Forward from P is slot 0 and
// forward from Q is slot 1; backward swaps them, so Q with bFwd false gives slot 0.
Simplex* VertexSegment::GetSimplex(const Vertex* v, bool bFwd, bool* pSecond) const
{
    int i = m_pBase ? m_pBase->FindEnd(v) : -1;
    if (i < 0) {
        return nullptr;
    }
    if (!bFwd) {
        i = 1 - i;
    }
    if (pSecond) {
        *pSecond = i == 1;
    }
    return m_pSimpl[i];
}

Simplex* VertexSegment::GetSimplex(VertexSegmentBase* e, int i, BYTE which)
{
    VertexSegment* layer = e ? GetInstance(e, which) : nullptr;
    return layer ? layer->GetSimplex(i) : nullptr;
}

int VertexSegment::FindSide(BYTE i, bool* pFwd) const
{
    const SimplexEx* x = SimplEx(i);
    return x ? x->FindSide(this, pFwd) : -1;
}

// Returns the slot together with the side index that the other edge has in that slot's triangle.
// Slot 0 is searched first, and both values are -1 if neither triangle contains the edge.
NPair VertexSegment::FindSimplex(const VertexSegment* other, BYTE* pSlot) const
{
    if (!other) {
        return NPair(-1, -1);
    }
    if (pSlot) {
        *pSlot = kNoSlot;
    }
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* x = SimplEx(i);
        const int k = x ? x->FindSide(other, nullptr) : -1;
        if (k >= 0) {
            if (pSlot) {
                *pSlot = i;
            }
            return NPair(i, k);
        }
    }
    return NPair(-1, -1);
}

bool VertexSegment::IsNeghbour(const VertexSegment* other) const
{
    return other && FindSimplex(other, nullptr).i >= 0;
}

} // namespace svgeom
