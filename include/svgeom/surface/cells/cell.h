#pragma once
/// `Cell`: the cell that sends its triangles to a mesh and can be hidden. It may carry a list of
/// edges that the code which built the cell complex collects.

#include "cell_base.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class Simplex;

class Cell : public CellBase
{
public:
    /// The edges attached to a cell; not owned by it.
    using EdgeList = CTypedPtrList<CPtrList, Cell1D*>;

    Cell() = default;
    explicit Cell(int n) : CellBase(n) {}

    void Construct(int unused = 0);
    virtual void SetCornerVertexes() {}
    virtual void UpdateInternalMesh() {}

    void GetMesh(Mesh** m) const { *m = m_pMesh; }
    void AttachGeom1D(EdgeList* list) { m_pGeom1D = list; }
    EdgeList* GetGeom1D() const { return m_pGeom1D; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool b) { m_bVisible = b; }
    using CellBase::Clear;
    using CellBase::Reset;
    /// Empties the mesh's lists, then the cell's sides.
    void Clear();
    void Clear(EValidLevel level) { CellBase::Clear(level); }
    bool Reset(EValidLevel level) { return CellBase::Reset(level, -1); }
    /// One triangle of the vertices and normals of corners 0, 1 and 2 into the mesh.
    void AddCellTriangle(Simplex* unused);
    /// Hands e's interior array to the mesh, which frees it with its own vertices.
    void AddToCleanupList(Cell1D* e, int unused = 0);
    /// Builds missing vertices and edges, joins the neighbours and meshes.
    void GenerateMesh();
    void UpdateMetricAttrib();
    void UpdateSides();

    EdgeList* m_pGeom1D = nullptr;
    bool m_bVisible = true;
};

} // namespace svgeom
