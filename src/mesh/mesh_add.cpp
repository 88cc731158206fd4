// Adding vertices, triangles and edges to a mesh.

#include "svgeom/core/mmc.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

// Adds vertices, triangles and edges, going through the attached extension layer where one is in
// use and straight to the mesh's lists otherwise. The vertex methods bring the vertex list up to
// date before they append, then report the edit through NotifyEdit, except for the basic form,
// which leaves the notice to its caller. Triangles made from plain corners are offered to the
// layer first.
void Mesh::EmptyVertexList()
{
    m_listVtx.RemoveAll();
}

bool Mesh::IsLayerPopulatedForVertices() const
{
    if (!m_pEx) {
        return false;
    }
    // Only the head vertex is examined and stands for the whole list; an empty list counts as
    // populated, so the first vertex already goes through the layer.
    return m_listVtx.IsEmpty() || m_listVtx.GetHead()->GetExLayer() != nullptr;
}

bool Mesh::IsLayerPopulatedForSimplexes() const
{
    if (!m_pEx) {
        return false;
    }
    return IsEmpty() || GetHead()->GetEx() != nullptr;
}

void Mesh::NotifyEdit(EAspect aspect, void* object)
{
    // While a modification record is attached, no notice is sent and neither the stamp nor the box
    // is touched here.
    if (m_pMods) {
        return;
    }
    if (!m_pEx) {
        // Only the layer reads the notice itself: without one, the mesh's own part of the notice
        // is all there is to do, and an edit keeps no box.
        static_assert(eValidLevelEdit < eValidLevelKeepsBox);
        SetModified();
        ResetBoundingBox();
        return;
    }
    MMC m(eAttrSetMesh, eValidLevelEdit, eModelElemSelf);
    m.m_eAspect = aspect;
    m.m_pObject = object;
    OnModified(&m);
}

POSITION Mesh::AddNewVertex()
{
    UpdateVertexList();
    Vertex* v = VertexAdaptor::Create(&m_format);
    const POSITION pos = IsLayerPopulatedForVertices() ? m_pEx->AddVertex(v, true) : m_listVtx.AddTail(v);
    NotifyEdit(eAspectVertices);
    return pos;
}

POSITION Mesh::AddVertex(Vertex* v)
{
    const POSITION pos = AddVertexBasic(v);
    if (pos) {
        NotifyEdit(eAspectVertices);
    }
    return pos;
}

POSITION Mesh::AddMadeVertex(Vertex* v)
{
    if (!v) {
        return nullptr;
    }
    UpdateVertexList();
    const POSITION pos = m_listVtx.AddTail(v);
    NotifyEdit(eAspectVertices);
    return pos;
}

POSITION Mesh::AddVertexBasic(Vertex* v)
{
    if (!v) {
        return nullptr;
    }
    UpdateVertexList();
    return m_listVtx.AddVertex(v);
}

Simplex* Mesh::AddTriangle(Vertex* a, Vertex* b, Vertex* c)
{
    if (IsLayerPopulatedForSimplexes()) {
        // The layer may answer null, in which case the triangle is made and appended here as if
        // there were no layer.
        if (Simplex* made = m_pEx->AddSimplexVirt(a, b, c, MeshEx::kNoSimplexData)) {
            return made;
        }
    }
    auto* s = new Simplex(a, b, c);
    AddTail(s);
    return s;
}

Simplex* Mesh::AddTriangle(Vertex** v, unsigned int i, unsigned int j, unsigned int k)
{
    return v ? AddTriangle(v[i], v[j], v[k]) : nullptr;
}

// This form does not consult the layer; ind, when given, must hold three bytes, one normal index
// per corner.
Simplex* Mesh::AddTriangle(Vertex* a, Vertex* b, Vertex* c, BYTE* ind)
{
    auto* s = ind ? new Simplex(a, b, c, ind[0], ind[1], ind[2]) : new Simplex(a, b, c);
    AddTail(s);
    return s;
}

void Mesh::AddQuad(Vertex* a, Vertex* b, Vertex* c, Vertex* d)
{
    // The quad is split along the diagonal a-c, and both halves keep its turning direction:
    // corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

VertexSegmentBase* Mesh::AddSegment(Vertex* a, Vertex* b, bool bUnique)
{
    // The search walks the whole edge list on each call, so unique adding slows down as the list
    // grows.
    if (bUnique) {
        for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
            VertexSegmentBase* e = m_listSegm.GetNext(pos);
            if (e && e->IsSame(a, b, nullptr)) {
                return e;
            }
        }
    }
    auto* e = new VertexSegmentBase(a, b);
    m_listSegm.AddTail(e);
    return e;
}

} // namespace svgeom
