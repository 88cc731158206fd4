#pragma once
/// `MeshExVtx`: the welding builder. It builds a mesh from separate triangles, each with three
/// corner positions and a face normal, welding corners that lie within a tolerance into one
/// vertex. After `SetupGrid` a corner is welded only to vertices of its own grid cell, so corners
/// close to a cell boundary may stay apart; before, the whole vertex list is searched, so that
/// building without a grid takes time quadratic in the vertices: a caller with more than a few
/// thousand corners sets up the grid. Each triangle gives each of its vertices a normal of its own.

#include "local_box_vtx.h"
#include "local_grid3d.h"
#include "mesh_ex.h"
#include "weld_memo.h"

#include <memory>

namespace svgeom {

class Box;
class Simplex;
class Vertex;

class MeshExVtx : public MeshEx
{
    SVGEOM_DECLARE_DYNAMIC(MeshExVtx)
public:
    /// Below this in every component, a triangle's normal is taken from its corners.
    static constexpr double kZeroNormal = 1e-10;
    /// The exponent that gives the divisions of the grid's box: the cube root, a little below.
    static constexpr double kCubeRootExponent = 0.33333333;
    /// The most normals a vertex takes: a corner's normal index is one byte.
    static constexpr int kMaxNormals = 256;
    /// The normals a vertex's array first has room for when its second triangle comes: one for
    /// each triangle around it, six at most vertices of a closed mesh.
    static constexpr int kFirstNormalRoom = 8;

    MeshExVtx() = default;
    explicit MeshExVtx(Mesh* m) : MeshEx(m) {}
    ~MeshExVtx() override = default;

    /// A grid of about one cell per vertex for `count` vertices in box. A grid whose cell count
    /// does not grow keeps its cells and their vertices.
    void SetupGrid(const Box& box, unsigned long count);
    /// The vertex that a corner at p welds to, or null; with a grid, ppBox receives p's cell.
    /// Without a grid it walks the whole vertex list.
    Vertex* FindVertex(const float* p, double tol, LocalBoxVtx** ppBox);
    using MeshEx::AddVertex;
    /// The vertex at p: the one it welds to, or a new one of the mesh's format in p's cell and
    /// the mesh's vertex list. Null without a mesh.
    Vertex* AddVertex(const float* p, double tol);
    /// The triangle (a, b, c) appended to the mesh, each corner with a new normal n of its
    /// vertex. A zero n is replaced by the face normal, written back. Null, with nothing added,
    /// for a null n, no mesh, a missing corner, two corners on one vertex (the weld joined them) or,
    /// with a zero n, corners in a line.
    Simplex* AddTriangle(Vertex* a, Vertex* b, Vertex* c, float* n);

    const LocalGrid3D<LocalBoxVtx>* GetGrid() const { return m_pGrid.get(); }

private:
    /// `AddVertex` for a corner that the memo does not know: the vertex it welds to, or a new one.
    Vertex* SearchOrMakeVertex(Mesh& mesh, const float* p, double tol);

    std::unique_ptr<LocalGrid3D<LocalBoxVtx>> m_pGrid;
    /// The corners that made the newest vertices of the grid, found again without a search.
    WeldMemo m_memo;
};

} // namespace svgeom
