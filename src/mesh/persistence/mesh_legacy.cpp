/*
 * Converts a mesh from and into the legacy form, vertices first, since the triangles refer to
 * them. Reading resolves corners by legacy vertex index, writing through a map from each vertex to
 * its legacy clone. Both carry the texture mesh over last, if there is one.
 */
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <memory>
#include <vector>

// Conversions of a mesh from and into the legacy mesh.

namespace svgeom {

Mesh::Mesh(OG::Mesh& src)
{
    Construct();
    m_format = VertexFormat(src.GetFormat());
    // Each vertex is made through the mesh's format, so that a coloured mesh gets coloured vertices.
    std::vector<Vertex*> vertices;
    // Runs parallel to the legacy vertex list, so a legacy index finds its new vertex directly.
    vertices.reserve(static_cast<std::size_t>(src.GetVertexCount()));
    for (int i = 0; i < src.GetVertexCount(); ++i) {
        Vertex* v = VertexAdaptor::Create(&m_format);
        v->Copy(*src.GetVertex(i));
        AddVertexBasic(v);
        vertices.push_back(v);
    }
    for (int i = 0; i < src.GetSimplexCount(); ++i) {
        const OG::Simplex& legacy = *src.GetSimplex(i);
        Vertex* corner[3];
        for (int k = 0; k < 3; ++k) {
            // A negative index leaves the corner null, and one null corner drops the whole
            // triangle.
            const int index = src.GetIndex(legacy.GetVertex(k));
            corner[k] = index < 0 ? nullptr : vertices[static_cast<std::size_t>(index)];
        }
        if (!corner[0] || !corner[1] || !corner[2]) {
            continue; // a corner outside the legacy vertex list
        }
        BYTE normals[3] = {static_cast<BYTE>(legacy.GetNormalIndex(0)), static_cast<BYTE>(legacy.GetNormalIndex(1)),
                           static_cast<BYTE>(legacy.GetNormalIndex(2))};
        Simplex* s = AddTriangle(corner[0], corner[1], corner[2], normals);
        s->SetFlag(static_cast<Simplex::EFlag>(1), legacy.GetFlag(1));
        s->SetFlag(static_cast<Simplex::EFlag>(0), legacy.GetFlag(0));
    }
    if (const OG::Mesh2D* texture = src.GetTexMesh()) {
        m_pTexMesh = std::make_unique<Mesh2Df>(*texture);
    }
}

void Mesh::CopyTo(OG::Mesh* dst)
{
    if (!dst) {
        return;
    }
    // Fills the list from the triangles only when it is empty; an existing list is copied as it
    // stands.
    UpdateVertexList();
    dst->Clear();
    CMapPtrToPtr map;
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = m_listVtx.GetNext(pos);
        OG::Vertex* w = v->CloneOG();
        // The map must be complete before the triangles are cloned, as each clone call is given
        // it.
        map[v] = w;
        dst->AddVertexBasic(w);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        dst->AddSimplex(GetNext(pos)->CloneOG(map));
    }
    // Runs even when this mesh has no texture, so that `dst` does not keep its former one.
    dst->ClearTexMesh();
    if (m_pTexMesh) {
        m_pTexMesh->CopyTo(*dst->GetTexMesh(/*create=*/true));
    }
}

} // namespace svgeom
