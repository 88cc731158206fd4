// Mesh::Clip, and what the clip keeps and lets go.

#include "mesh_clipper.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

// Cuts a mesh by a plane in place, keeping what does not lie behind it. Clip clears the old edge
// layer and hands over to MeshClipper::Run: triangles near the plane move to a work mesh, their
// crossing edges are cut, the pieces go back or are dropped, and vertices left without a triangle
// are let go. Dropped triangles are destroyed last, because the vertex step reads their corners
// and the texture step was given pointers to pieces among them. An unsorted clip returns the last
// surviving new vertex, or null.
Vertex* Mesh::Clip(const Plane& pl, VertexListBase* pNewVertices, bool bSorted)
{
    Vertex* last = nullptr;
    if (!IsEmpty()) {
        // The clip builds topology of its own; a layer the triangles had would outlive their cut.
        if (!m_listSegm.IsEmpty() || GetHead()->GetEx()) {
            ClearExLayer3(kListAll);
        }
        MeshClipper clipper(*this, pl, bSorted);
        last = clipper.Run(pNewVertices);
        ResetBoundingBox();
        m_dSampler = kSamplerNone;
        NotifyEdit(eAspectMesh);
    }
    if (bSorted) {
        return IsEmpty() ? nullptr : kClipKept;
    }
    return last;
}

Vertex* MeshClipper::Run(VertexListBase* pNewVertices)
{
    SortTriangles();
    CutEdges();
    GatherKept();
    Vertex* last = SettleVertices(pNewVertices);
    m_texture.Apply();
    DestroyDropped();
    return last;
}

void MeshClipper::GatherKept()
{
    Mesh* work = m_work.GetMesh();
    for (POSITION pos = work->GetHeadPosition(); pos;) {
        Simplex* s = work->GetNext(pos);
        if (s->GetLocation(m_plane) >= Plane::locnOn) {
            // The extension served only the cutting, so a kept triangle returns to the mesh
            // without it.
            delete s->DetachEx();
            m_mesh.AddTail(s);
        } else {
            m_dropped.push_back(s);
        }
    }
    // The triangles now belong to m_mesh or m_dropped, so the work list must only forget them.
    work->SimplexList::RemoveAll();
    if (!m_mesh.m_listSimplexCreated.IsEmpty()) {
        // Dropped triangles are deleted at the end of Run, and an entry left in this list would
        // then dangle.
        const std::unordered_set<const Simplex*> dropped(m_dropped.begin(), m_dropped.end());
        for (POSITION pos = m_mesh.m_listSimplexCreated.GetHeadPosition(); pos;) {
            const POSITION at = pos;
            if (dropped.count(m_mesh.m_listSimplexCreated.GetNext(pos))) {
                m_mesh.m_listSimplexCreated.RemoveAt(at);
            }
        }
    }
}

void MeshClipper::LetGo(Vertex* v) const
{
    if (v->IsArrayMember()) {
        return;
    }
    if (m_mesh.m_bOwnVertexes) {
        VertexAdaptor::DeleteVertex(v, m_mesh.GetFormat());
    } else {
        v->Release();
    }
}

Vertex* MeshClipper::SettleVertices(VertexListBase* pNewVertices)
{
    // The vertices that may have lost their last triangle: corners of dropped triangles and the
    // new vertices. Those that a remaining triangle still uses are struck off.
    std::unordered_set<Vertex*> unused(m_created.begin(), m_created.end());
    for (const Simplex* s : m_dropped) {
        for (int i = 0; i < 3; ++i) {
            unused.insert(s->GetVtx(i));
        }
    }
    for (POSITION pos = m_mesh.GetHeadPosition(); pos && !unused.empty();) {
        const Simplex* s = m_mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            unused.erase(s->GetVtx(i));
        }
    }
    VertexListBase& listed = m_mesh.m_listVtx;
    // New vertices join the list only if it was already filled; added to an empty one, they would
    // pass for the mesh's whole vertex list.
    const bool built = !listed.IsEmpty();
    for (POSITION pos = listed.GetHeadPosition(); pos && !unused.empty();) {
        const POSITION at = pos;
        if (unused.count(listed.GetNext(pos))) {
            listed.RemoveAt(at);
        }
    }
    Vertex* last = nullptr;
    for (Vertex* v : m_created) {
        if (unused.count(v)) {
            continue;
        }
        if (built) {
            listed.AddVertex(v);
        }
        if (pNewVertices) {
            pNewVertices->AddVertex(v);
        }
        last = v;
    }
    // Comes after the list has struck these vertices off, since it would otherwise keep pointers
    // to freed ones.
    for (Vertex* v : unused) {
        LetGo(v);
    }
    return last;
}

} // namespace svgeom
