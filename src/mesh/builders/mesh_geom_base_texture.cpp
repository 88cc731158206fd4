// The texture mesh's points and maps, kept up by the mesh's algorithms.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"

#include <unordered_map>

namespace svgeom {

// Keeps the mesh's flat texture mesh in step with its triangles by pairing row n of the texture
// mesh with the n-th triangle in list order. HasTextureRows guards that pairing: with fewer rows
// than triangles both map builders do nothing, since they would read past the last row. In the
// other direction, UpdateTextureMeshFromVertexParams rewrites the texture vertices, and on request
// the rows, from the parameters stored on the mesh vertices.
bool MeshGeomBase::HasTextureRows() const
{
    const Mesh2Df* tex = m_pMesh ? m_pMesh->GetTexMesh() : nullptr;
    return tex && tex->GetSimplexCount() >= static_cast<std::size_t>(m_pMesh->GetCount());
}

void MeshGeomBase::CompileFlattenedTextureMap(CMapPtrToPtr& map)
{
    if (!HasTextureRows()) {
        return;
    }
    const Mesh2Df* tex = m_pMesh->GetTexMesh();
    std::size_t row = 0;
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos; ++row) {
        const Simplex* s = m_pMesh->GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            // A vertex shared by several triangles is written once for each, so the texel of the
            // last one in list order stays: row 5 overwrites what row 2 stored. The index itself
            // travels as the pointer value, so the map's values must not be dereferenced.
            map[s->GetVtx(k)] = reinterpret_cast<void*>(static_cast<std::uintptr_t>(tex->GetVertexIndex(row, k)));
        }
    }
}

void MeshGeomBase::CompileFlattenedTextureMap()
{
    if (!HasTextureRows()) {
        return;
    }
    Mesh2Df* tex = m_pMesh->GetTexMesh();
    // The texel indices keep all 32 bits.
    auto& map = *tex->GetMapVtxToTexelInd(true);
    std::size_t row = 0;
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos; ++row) {
        const Simplex* s = m_pMesh->GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            map[s->GetVtx(k)] = tex->GetVertexIndex(row, k);
        }
    }
}

void MeshGeomBase::RemoveUnusedTextureMeshVertices()
{
    Mesh2Df* tex = m_pMesh ? m_pMesh->GetTexMesh() : nullptr;
    if (!tex || m_pMesh->IsEmpty()) {
        return;
    }
    // The renumbering reaches the vertex-to-texel map too.
    tex->RemoveUnusedVerticies();
}

void MeshGeomBase::UpdateTextureMeshFromVertexParams(bool bSimplexes)
{
    if (!m_pMesh) {
        return;
    }
    Mesh2Df* tex = m_pMesh->GetTexMesh(true);
    if (m_pMesh->IsEmpty()) {
        return;
    }
    // Must come before the numbering: a triangle corner missing from the list would get index 0
    // from the lookup at the end.
    m_pMesh->UpdateVertexList();
    const VertexListBase& listed = m_pMesh->m_listVtx;
    tex->CreateVertexBuffer(static_cast<std::size_t>(listed.GetCount()));
    // 32-bit indices, so that meshes beyond 65,536 vertices keep their texture.
    std::unordered_map<const Vertex*, DWORD> index;
    DWORD k = 0;
    for (POSITION pos = listed.GetHeadPosition(); pos; ++k) {
        const Vertex* v = listed.GetNext(pos);
        tex->SetVertex(k, static_cast<float>(v->GetParam()[0]), static_cast<float>(v->GetParam()[1]));
        if (bSimplexes) {
            index[v] = k;
        }
    }
    if (!bSimplexes) {
        return;
    }
    tex->CreateSimplexBufferAuto(static_cast<std::size_t>(m_pMesh->GetCount()));
    std::size_t row = 0;
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos; ++row) {
        const Simplex* s = m_pMesh->GetNext(pos);
        tex->SetSimplex(row, index[s->GetVtx(0)], index[s->GetVtx(1)], index[s->GetVtx(2)]);
    }
}

} // namespace svgeom
