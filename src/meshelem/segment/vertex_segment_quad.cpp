/*
 * Treats an edge and its two triangles as a quadrilateral with the edge as its diagonal. The
 * corners are the two ends and the two apexes, an apex being the triangle vertex opposite the
 * edge. The lists are given in a fixed order that other methods here rely on to get from a
 * position back to a slot. On a border edge the quadrilateral shrinks to a triangle.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

namespace {
constexpr int kQuadVertexCount = 4;
constexpr int kBorderQuadVertexCount = 3;
} // namespace

Vertex* VertexSegment::GetApex(BYTE i) const
{
    const Simplex* s = Simpl(i);
    return s && m_pBase ? s->GetApex(m_pBase->GetP(), m_pBase->GetQ()) : nullptr;
}

bool VertexSegment::GetApex(int i, SMat& out) const
{
    const Vertex* apex = i == 0 || i == 1 ? GetApex(static_cast<BYTE>(i)) : nullptr;
    if (!apex) {
        return false;
    }
    apex->GetPoint(out);
    return true;
}

// Apex of the first occupied slot, with that slot reported through pSlot. The layer is asked
// first, and the plain simplex is used if there is none. Without triangles pSlot is not written.
Vertex* VertexSegment::FindApex(BYTE* pSlot) const
{
    const int i = FindSimplex();
    if (i < 0) {
        return nullptr;
    }
    if (pSlot) {
        *pSlot = static_cast<BYTE>(i);
    }
    const SimplexEx* x = SimplEx(static_cast<BYTE>(i));
    return x ? x->GetApex(this) : GetApex(static_cast<BYTE>(i));
}

BYTE VertexSegment::FindApex(const Vertex* v) const
{
    for (BYTE i = 0; i < 2; ++i) {
        if (v && GetApex(i) == v) {
            return i;
        }
    }
    return kNoSlot;
}

// Crosses the edge from one apex to the other. Null if v is not an apex or the far slot is empty.
Vertex* VertexSegment::GetOppositeApex(const Vertex* v) const
{
    const BYTE i = FindApex(v);
    return i < 2 ? GetApex(static_cast<BYTE>(1 - i)) : nullptr;
}

// Finds the corner through the layer's own record of its sides, where GetApex compares the edge's
// end vertices.
Vertex* VertexSegment::GetOppositeVtx(int i) const
{
    SimplexEx* x = i == 0 || i == 1 ? SimplEx(static_cast<BYTE>(i)) : nullptr;
    const int corner = x ? x->FindOppositeVertex(this) : -1;
    return corner < 0 ? nullptr : x->Vtx(corner);
}

void VertexSegment::GetOppositeCorner(int i, SMat& out) const
{
    if (const Vertex* v = GetOppositeVtx(i)) {
        v->GetPoint(out);
    }
}

// Needs room for four pointers even on a border edge, where the fourth is set to null and the
// count is 3. On an internal edge the ends stay at 0 and 2, and bFwd decides whether slot 0's apex
// comes at 1 or at 3.
BYTE VertexSegment::ListQuadVertices(Vertex** out, bool bFwd) const
{
    Vertex* p = m_pBase ? m_pBase->GetP() : nullptr;
    Vertex* q = m_pBase ? m_pBase->GetQ() : nullptr;
    if (IsInternal()) {
        Vertex* first = GetApex(bFwd ? 0 : 1);
        Vertex* second = GetApex(bFwd ? 1 : 0);
        out[0] = p, out[1] = first, out[2] = q, out[3] = second;
        return kQuadVertexCount;
    }
    Vertex* apex = GetApex(0);
    if (bFwd) {
        out[0] = p, out[1] = apex, out[2] = q;
    } else {
        out[0] = p, out[1] = q, out[2] = apex;
    }
    out[3] = nullptr;
    return kBorderQuadVertexCount;
}

int VertexSegment::FindQuadVertex(const Vertex* v) const
{
    if (!v) {
        return -1;
    }
    Vertex* quad[kQuadVertexCount];
    // The backward order puts slot 1's apex at index 1 and slot 0's at 3; GetLinkingSimplex
    // depends on this choice.
    const BYTE n = ListQuadVertices(quad, false);
    for (int i = 0; i < n; ++i) {
        if (quad[i] == v) {
            return i;
        }
    }
    return -1;
}

Simplex* VertexSegment::GetLinkingSimplex(const Vertex* v) const
{
    const int index = FindQuadVertex(v);
    if (index < 0) {
        return nullptr;
    }
    if (!IsInternal()) {
        return GetSimplex();
    }
    // Index 1 is slot 1's apex, so its triangle is returned. Index 3 is slot 0's apex, and the
    // ends at 0 and 2, which belong to both triangles, also resolve to slot 0.
    return m_pSimpl[index == 1 ? 1 : 0];
}

// Needs room for five pointers: two outer sides for slot 0, two for slot 1, then this edge itself.
// The pair of a slot without a usable triangle is set to null, so positions do not shift.
void VertexSegment::ListQuadSegments(VertexSegment** out) const
{
    for (BYTE i = 0; i < 2; ++i) {
        SimplexEx* x = SimplEx(i);
        const int k = x ? x->FindSide(this, nullptr) : -1;
        // The two sides after this one, wrapping around the triangle: if this edge is side 2, they
        // are sides 0 and 1.
        out[2 * i] = k < 0 ? nullptr : x->CSide((k + 1) % 3);
        out[2 * i + 1] = k < 0 ? nullptr : x->CSide((k + 2) % 3);
    }
    out[4] = const_cast<VertexSegment*>(this);
}

} // namespace svgeom
