#pragma once
/// `MeshTextureRows` keeps a mesh's texture rows with their triangles through an edit that
/// re-orders, thins, reverses or cuts the triangle list. It takes the texture mesh out of the mesh
/// for the edit, so that removals during it leave the rows alone, and puts back one row per
/// triangle of the edited list, in the list's order, when it is applied or goes:
///
///     MeshTextureRows rows(mesh);
///     // ... cut a triangle s into pieces a and b, before s changes:
///     rows.AddPiece(a, s);
///     rows.AddPiece(b, s);
///     // ... remove s, append a and b ...
///     rows.Apply();
///
/// A triangle keeps the row it had; a piece takes the texels that its source's row gives at its
/// corners; any other triangle gets a row on a blank texel (0, 0). A mesh without a texture mesh
/// is left without one.

#include "mesh_to_buffer_map.h"
#include "svgeom/foundation/platform/types.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace svgeom {

class Mesh;
class Mesh2Df;
class Simplex;

class MeshTextureRows
{
public:
    /// Takes mesh's texture mesh, written back from its free form first, with the row of each
    /// triangle.
    explicit MeshTextureRows(Mesh& mesh);
    /// Applies, unless that was done.
    ~MeshTextureRows();
    MeshTextureRows(const MeshTextureRows&) = delete;
    MeshTextureRows& operator=(const MeshTextureRows&) = delete;

    /// The mesh had a texture mesh, so that rows are kept.
    bool IsActive() const { return m_pTexMesh != nullptr; }
    /// piece lies in the plane of source's triangle as it is now: each corner of piece takes the
    /// texel that source's row interpolates at the corner's place (a corner on one of source's
    /// vertices takes that vertex's texel). Call it before source changes or goes.
    void AddPiece(const Simplex* piece, const Simplex* source);
    /// Gives the mesh its texture mesh back, one row per triangle in list order.
    void Apply();

private:
    using Triple = std::array<DWORD, 3>;
    /// The index of a new texture point at (u, v).
    DWORD AddTexel(float u, float v);
    /// The row that the triangle had, or none.
    bool FindRow(const Simplex* s, Triple& out) const;

    Mesh& m_mesh;
    std::unique_ptr<Mesh2Df> m_pTexMesh;
    MeshToBufferMap m_rows;
    std::unordered_map<const Simplex*, Triple> m_pieces;
};

} // namespace svgeom
