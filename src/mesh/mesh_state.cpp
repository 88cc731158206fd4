// Building the vertex list from the triangles, and declaring the caches stale.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <vector>

namespace svgeom {

void Mesh::UpdateState(bool bRebuild, bool bDeleteUnused)
{
    if (!bRebuild) {
        if (!m_listVtx.IsEmpty()) {
            return;
        }
        for (POSITION pos = GetHeadPosition(); pos;) {
            GetNext(pos)->ListVertices(m_listVtx, false);
        }
        m_listVtx.ClearListedMarks();
        return;
    }
    std::vector<Vertex*> previous;
    if (bDeleteUnused) {
        for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
            previous.push_back(m_listVtx.GetNext(pos));
        }
    }
    m_listVtx.ClearListedMarks();
    EmptyVertexList();
    // The rebuilt list follows the triangles' order, which needs no particular order; the walk's
    // mark tells a vertex that a triangle still uses until the marks are cleared.
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ListVertices(m_listVtx, false);
    }
    for (Vertex* v : previous) {
        if (!v->GetFlag(Vertex::eFlagListed)) {
            VertexAdaptor::DeleteVertex(v, m_format);
        }
    }
    m_listVtx.ClearListedMarks();
}

void Mesh::UpdateVertexList()
{
    if (!m_listVtx.IsEmpty()) {
        return;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ListVertices(m_listVtx, false);
    }
    m_listVtx.ClearListedMarks();
}

void Mesh::ResetState(EValidLevel level)
{
    if (level >= eValidVertices) {
        EmptyVertexList();
    }
    if (level >= eValidSegments) {
        m_listSegm.RemoveAll();
    }
}

void Mesh::Reset(DWORD mask)
{
    if (mask & kListVertices) {
        m_listVtx.ClearListedMarks();
        EmptyVertexList();
    }
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            if (SimplexEx* x = GetNext(pos)->GetEx()) {
                x->Reset(eInitStatusNormals);
            }
        }
    }
}

} // namespace svgeom
