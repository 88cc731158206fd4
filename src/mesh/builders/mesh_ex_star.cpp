// The mesh extension layer: walking and removing the fan of triangles around a vertex.

#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_list.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"

namespace svgeom {

namespace {

/// The direction flag of `TriangleEx::GetNext` that walks a fan forward.
constexpr bool kForward = true;

// The cast is unchecked: any extension on a triangle of this mesh has to be a TriangleEx. A null
// triangle or a missing extension gives null.
TriangleEx* LayerOf(const Simplex* s)
{
    return s ? static_cast<TriangleEx*>(s->GetEx()) : nullptr;
}

} // namespace

// Steps pos to the neighbour around v, using the position stored in the neighbour's extension, so
// those positions must be current. At the fan's end pos becomes null. The result can be true with
// a null pos when the neighbour has no stored position, which is why RemoveStar tests both.
bool MeshEx::GetStarNext(POSITION& pos, Vertex* v, bool bForward) const
{
    const TriangleEx* t = pos ? LayerOf(m_pMesh->GetAt(pos)) : nullptr;
    const TriangleEx* next = t ? t->GetNext(v, bForward) : nullptr;
    pos = next ? next->GetPosition() : nullptr;
    return next != nullptr;
}

void MeshEx::ListStar(TriangleEx* t, int corner, bool bIncludeSelf, SimplexList& out) const
{
    if (!t) {
        return;
    }
    if (bIncludeSelf) {
        out.AddTail(t->GetSimplex());
    }
    const Vertex* v = t->GetSimplex()->GetVtx(corner);
    // A fan has at most as many triangles as the mesh; the bound stops a walk on a broken fan.
    const int bound = m_pMesh ? m_pMesh->GetCount() : 0;
    // Both walks share this counter. A forward walk stopped by the bound leaves it above the
    // bound, so the backward walk then adds nothing.
    int steps = 0;
    TriangleEx* cur = t->GetNext(v, kForward);
    for (; cur && cur != t && steps <= bound; cur = cur->GetNext(v, kForward), ++steps) {
        out.AddTail(cur->GetSimplex());
    }
    // Coming back to t means a closed fan, fully listed. An open fan still lacks the triangles
    // behind t: for A-B-C-D started at B, forward gives C and D, and the backward walk adds A.
    if (cur == t) {
        return;
    }
    for (cur = t->GetNext(v, !kForward); cur && cur != t && steps <= bound; cur = cur->GetNext(v, !kForward), ++steps) {
        out.AddTail(cur->GetSimplex());
    }
}

void MeshEx::RemoveNode(POSITION pos, POSITION& cur, bool bDetach)
{
    if (!pos) {
        return;
    }
    // The caller's cursor is moved off the node before the node goes, so the caller can carry on
    // its own walk over the list.
    if (pos == cur) {
        m_pMesh->GetNext(cur);
    }
    if (bDetach) {
        RemoveAtEx(pos);
    } else {
        m_pMesh->UnlinkSimplexNode(pos);
    }
}

void MeshEx::RemoveStar(TriangleEx* t, int corner, POSITION& cur, bool bDetach)
{
    if (!t || !m_pMesh) {
        return;
    }
    const POSITION start = bDetach ? t->GetPosition() : m_pMesh->Find(t->GetSimplex());
    if (!start) {
        return;
    }
    Vertex* v = t->GetSimplex()->GetVtx(corner);
    // Read once, before removals begin, so that the limit does not change during the walk.
    const int bound = m_pMesh->GetCount();
    int steps = 0;
    POSITION pos = start;
    for (;;) {
        // The neighbour is looked up before the current node is removed, because the lookup needs
        // the triangle at pos. The starting triangle is never removed by either loop: in a closed
        // fan t-B-C, B and C go, then the walk meets t again and returns.
        POSITION next = pos;
        const bool found = GetStarNext(next, v, kForward) && next;
        if (pos != start) {
            RemoveNode(pos, cur, bDetach);
        }
        if (!found || ++steps > bound) {
            break;
        }
        if (next == start) {
            return;
        }
        pos = next;
    }
    pos = start;
    for (;;) {
        POSITION next = pos;
        const bool found = GetStarNext(next, v, !kForward) && next;
        if (pos != start) {
            RemoveNode(pos, cur, true);
        }
        if (!found || next == start || ++steps > bound) {
            break;
        }
        pos = next;
    }
}

} // namespace svgeom
