// Texture rows that follow their triangles when the triangle list is re-ordered, thinned, reversed
// or extended.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "texture_rows.h"

#include <memory>

namespace svgeom {

namespace {

/// The row of each triangle, walked in list order: its mapped row of src; row 0 for a triangle
/// the map lacks when `bAbsentIsRow0`, else the blank texel.
texture_rows::TripleAt MappedRows(const Mesh& mesh, const Mesh2Df& src, const MeshToBufferMap& map, bool bAbsentIsRow0)
{
    return [&mesh, &src, &map, bAbsentIsRow0, pos = mesh.GetHeadPosition()](std::size_t,
                                                                            texture_rows::Triple& out) mutable {
        const Simplex* s = mesh.GetNext(pos);
        DWORD row = 0;
        if (!map.FindRow(s, row) && !bAbsentIsRow0) {
            return false;
        }
        return texture_rows::ReadTriple(src, row, out);
    };
}

/// Row j of src, for j within its rows.
texture_rows::TripleAt SameRows(const Mesh2Df& src)
{
    return [&src](std::size_t j, texture_rows::Triple& out) { return texture_rows::ReadTriple(src, j, out); };
}

} // namespace

void Mesh::BuildSubMeshTexture(Mesh2Df* src, MeshToBufferMap* map)
{
    if (!src || !map) {
        return;
    }
    // src may be this mesh's own texture mesh, which the rebuild replaces.
    const Mesh2Df source(*src);
    ExpandTextureMeshFree(false);
    m_pTexMesh =
        texture_rows::Rebuild(source, static_cast<std::size_t>(GetCount()), MappedRows(*this, source, *map, true));
}

void Mesh::RebuildTexMesh(MeshToBufferMap* map)
{
    if (!map || !m_pTexMesh) {
        return;
    }
    ExpandTextureMeshFree(false);
    const std::unique_ptr<Mesh2Df> old = std::move(m_pTexMesh);
    m_pTexMesh =
        texture_rows::Rebuild(*old, static_cast<std::size_t>(GetCount()), MappedRows(*this, *old, *map, false));
}

void Mesh::FitTextureRows(std::size_t count)
{
    ExpandTextureMeshFree(false);
    if (!m_pTexMesh || m_pTexMesh->GetSimplexCount() == count) {
        return;
    }
    const std::unique_ptr<Mesh2Df> old = std::move(m_pTexMesh);
    m_pTexMesh = texture_rows::Rebuild(*old, count, SameRows(*old));
}

void Mesh::AppendTextureRows(const Mesh2Df* src, std::size_t ownCount, std::size_t srcCount)
{
    if (!m_pTexMesh && !src) {
        return;
    }
    CreateTexMesh();
    FitTextureRows(ownCount);
    const Mesh2Df none;
    const std::unique_ptr<Mesh2Df> appended =
        texture_rows::Rebuild(src ? *src : none, srcCount, SameRows(src ? *src : none));
    m_pTexMesh->Merge(*appended);
}

void Mesh::ReverseTextureRows()
{
    if (!m_pTexMesh) {
        return;
    }
    for (std::size_t row = 0; row < m_pTexMesh->GetSimplexCount(); ++row) {
        DWORD corners[MeshBufferedBase::kCornerCount];
        m_pTexMesh->GetSimplexIndecies(row, corners);
        m_pTexMesh->SetSimplex(row, corners[0], corners[2], corners[1]);
    }
    if (Mesh2DfEx* free = m_pTexMesh->GetFreeForm()) {
        for (POSITION pos = free->GetHeadPosition(); pos;) {
            free->GetNext(pos)->SwapOrientation();
        }
    }
}

} // namespace svgeom
