// Emptying and clearing the lists of a mesh.

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

void Mesh::DeleteListedVertices()
{
    NoteVerticesReleased();
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        VertexAdaptor::DeleteVertex(m_listVtx.GetNext(pos), m_format);
    }
    EmptyVertexList();
}

void Mesh::DeleteSegments()
{
    for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
        delete m_listSegm.GetNext(pos);
    }
    m_listSegm.RemoveAll();
}

void Mesh::Clear(DWORD mask)
{
    if (mask & kListVertices) {
        DeleteListedVertices();
    }
    if (mask & kListSegments) {
        DeleteSegments();
    }
    if (mask & kListSimplexes) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            delete GetNext(pos);
        }
        EmptySimplexList();
    }
    ResetBoundingBox();
    SetModified();
}

void Mesh::EmptyLists(DWORD mask)
{
    if (mask & kListVertices) {
        EmptyVertexList();
    }
    if (mask & kListSegments) {
        m_listSegm.RemoveAll();
    }
    if (mask & kListSimplexes) {
        EmptySimplexList();
    }
}

void Mesh::EmptySimplexList()
{
    SimplexList::RemoveAll();
    if (m_pMods) {
        m_pMods->OnListEmptied();
    }
}

void Mesh::ClearEx(DWORD mask)
{
    Clear(mask);
    EmptyLists(~mask & kListAll);
}

void Mesh::ClearLists()
{
    // The vertex list is completed first, so that every vertex the triangles use is let go, and the
    // vertices go before the arrays that hold some of them.
    UpdateVertexList();
    RelistUnlistedCorners();
    NoteVerticesReleased();
    for (POSITION pos = GetHeadPosition(); pos;) {
        delete GetNext(pos);
    }
    EmptySimplexList();
    try {
        for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
            Vertex* v = m_listVtx.GetNext(pos);
            if (!v || v->IsArrayMember()) {
                continue;
            }
            DisposeVertex(v);
        }
    } catch (const Exception&) {
        // A vertex that fails to go must not keep the lists from being emptied.
    }
    EmptyVertexList();
    for (POSITION pos = m_listCleanup.GetHeadPosition(); pos;) {
        delete[] m_listCleanup.GetNext(pos);
    }
    m_listCleanup.RemoveAll();
    DeleteSegments();
    m_listVtxCreated.RemoveAll();
    m_listSimplexCreated.RemoveAll();
}

void Mesh::RemoveAll(bool bDeleteCreated, bool bClearPositions)
{
    NoteVerticesReleased(); // whoever empties the lists this way takes the vertices over
    if (bClearPositions) {
        ClearPositions(kListAll);
    }
    if (bDeleteCreated) {
        for (POSITION pos = m_listVtxCreated.GetHeadPosition(); pos;) {
            VertexAdaptor::DeleteVertex(m_listVtxCreated.GetNext(pos), m_format);
        }
        for (POSITION pos = m_listSimplexCreated.GetHeadPosition(); pos;) {
            delete m_listSimplexCreated.GetNext(pos);
        }
        m_listVtxCreated.RemoveAll();
        m_listSimplexCreated.RemoveAll();
    }
    EmptySimplexList();
    m_listCleanup.RemoveAll();
    EmptyVertexList();
    m_listSegm.RemoveAll();
    m_eClosed = eTriUndef;
}

} // namespace svgeom
