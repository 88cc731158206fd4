/*
 * Collects the corners of triangles into lists, arrays and maps, and exchanges corners for twins,
 * clones or mapped vertices. Ordered lists follow the vertices' addresses; inserting many at once
 * walks an ascending list a single time and otherwise falls back on one insertion after another.
 * In the maps a null value, as ListVertices enters it, means to BifurcateVertexes that the vertex
 * has no clone yet.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace svgeom {

void Simplex::InsertOrdered(CTypedPtrList<CObList, Vertex*>& list, Vertex* v)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the current place is kept for InsertBefore.
        const POSITION at = pos;
        Vertex* listed = list.GetNext(pos);
        if (listed == v) {
            return;
        }
        // std::less gives a total order over unrelated addresses, which the plain < operator does
        // not promise.
        if (std::less<const Vertex*>()(v, listed)) {
            list.InsertBefore(at, v);
            return;
        }
    }
    list.AddTail(v);
}

namespace {

/// Every listed vertex comes no earlier in pointer order than the one before it.
bool IsAscending(const CTypedPtrList<CObList, Vertex*>& list)
{
    const Vertex* previous = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const Vertex* v = list.GetNext(pos);
        if (previous && std::less<const Vertex*>()(v, previous)) {
            return false;
        }
        previous = v;
    }
    return true;
}

} // namespace

void Simplex::InsertOrdered(CTypedPtrList<CObList, Vertex*>& list, std::vector<Vertex*> vertices)
{
    // The single walk below never turns back, so it needs an ascending list. In any other list a
    // vertex could be missed and entered a second time.
    if (!IsAscending(list)) {
        for (Vertex* v : vertices) {
            InsertOrdered(list, v);
        }
        return;
    }
    const std::less<const Vertex*> before;
    std::sort(vertices.begin(), vertices.end(), before);
    // Sorting has put repeats side by side, which std::unique needs. For a list 10, 30 and the
    // vertices 30, 20, 20 the walk sees 20 and 30: 20 goes before 30, the position stays on 30,
    // and 30 is found to be listed already.
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    // Each vertex goes before the first listed one not below it, unless that one is itself; the
    // walk goes on from there for the next, larger vertex.
    POSITION pos = list.GetHeadPosition();
    for (Vertex* v : vertices) {
        while (pos && before(list.GetAt(pos), v)) {
            list.GetNext(pos);
        }
        if (!pos) {
            list.AddTail(v);
        } else if (list.GetAt(pos) != v) {
            list.InsertBefore(pos, v);
        }
    }
}

void Simplex::ListVertices(CMapPtrToPtr& map) const
{
    for (Vertex* v : m_pVtx) {
        // An entry already present keeps its value, so a clone recorded earlier is not lost.
        map.try_emplace(v, nullptr);
    }
}

void Simplex::ListVertices(TWPtrList<Vertex>& list, CMapPtrToPtr& map) const
{
    for (Vertex* v : m_pVtx) {
        list.ListUnique(v, map);
    }
}

void Simplex::ListVertices(CTypedPtrList<CObList, Vertex*>& list, bool bAll) const
{
    for (Vertex* v : m_pVtx) {
        if (bAll) {
            // The flag marks a vertex as listed across all triangles, without a search. It is not
            // cleared here, so a later listing skips these vertices until someone resets it.
            InsertOrdered(list, v);
        } else if (v && !v->GetFlag(Vertex::eFlagListed)) {
            list.AddTail(v);
            v->SetFlag(Vertex::eFlagListed, true);
        }
    }
}

void Simplex::ListVertices(CArray<Vertex*>& out) const
{
    out.assign(std::begin(m_pVtx), std::end(m_pVtx));
}

void Simplex::ListVertVoid(CArray<void*>& out) const
{
    out.assign(std::begin(m_pVtx), std::end(m_pVtx));
}

void Simplex::SwapVertexes(const CMapPtrToPtr& map)
{
    for (Vertex*& v : m_pVtx) {
        const auto it = map.find(v);
        if (it == map.end()) {
            return;
        }
        v = static_cast<Vertex*>(it->second);
    }
}

bool Simplex::SwapVertexes(bool bClone, bool bResetInd, VertexFormat* fmt)
{
    bool bChanged = false;
    for (int i = 0; i < 3; ++i) {
        if (!m_pVtx[i]) {
            continue;
        }
        Vertex* twin = m_pVtx[i]->GetTwin();
        if (!twin && bClone) {
            twin = m_pVtx[i]->Clone(fmt);
        }
        if (!twin) {
            continue;
        }
        bChanged = bChanged || twin != m_pVtx[i];
        m_pVtx[i] = twin;
        // The corner is pointed at the twin's last normal: a twin of rank 3 gives index 2. With
        // bClone set the old index is kept.
        if (bResetInd && !bClone) {
            m_btNormalInd[i] = static_cast<BYTE>(twin->GetRank() - 1);
        }
    }
    return bChanged;
}

// Triangles that are passed the same map share their clones: the first one to meet a vertex makes
// the clone and the others reuse it, so they stay joined to each other. Vertices that are not in
// the map are left as they are.
void Simplex::BifurcateVertexes(CMapPtrToPtr& map, VertexFormat* fmt)
{
    for (Vertex*& v : m_pVtx) {
        const auto it = map.find(v);
        if (it == map.end()) {
            continue;
        }
        if (!it->second) {
            it->second = v->Clone(fmt);
        }
        v = static_cast<Vertex*>(it->second);
    }
}

} // namespace svgeom
