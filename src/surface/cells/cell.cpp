/*
 * Takes one cell from its corner links to a mesh with side normals, handing triangles and detached
 * point arrays to m_pMesh if it is set. GenerateMesh creates the missing vertices and edges before
 * it joins the neighbours. UpdateMetricAttrib then settles the corners, the interior and the side
 * normals in that order.
 */
#include "svgeom/surface/cells/cell.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"

namespace svgeom {

void Cell::Construct(int unused)
{
    CellBase::Construct(unused);
    m_pGeom1D = nullptr;
    m_bVisible = true;
}

void Cell::Clear()
{
    if (m_pMesh) {
        m_pMesh->ClearLists();
    }
    CellBase::Clear();
}

void Cell::AddCellTriangle(Simplex*)
{
    if (m_pMesh) {
        m_pMesh->AddTriangle(m_pSides.get());
    }
}

void Cell::AddToCleanupList(Cell1D* e, int)
{
    if (!e) {
        return;
    }
    // The edge keeps its pointer to the array but no longer frees it.
    Vertex* array = e->DisconnectVertexes();
    if (m_pMesh) {
        m_pMesh->AddToCleanupList(array);
    }
}

void Cell::GenerateMesh()
{
    Create();
    JoinNeighbours();
    UpdateMetricAttrib();
}

void Cell::UpdateMetricAttrib()
{
    SetCornerVertexes();
    UpdateInternalMesh();
    UpdateSides();
}

void Cell::UpdateSides()
{
    for (int i = 0; i < m_nCorners; ++i) {
        UpdateSideNormals(i, true);
        int j = -1;
        if (CellBase* other = GetNeighbourCell(i, &j); other && j >= 0) {
            other->UpdateSideNormals(j, false);
        }
    }
}

} // namespace svgeom
