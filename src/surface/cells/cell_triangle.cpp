// The mesh's triangle of three cell corners: it lives with the cells, whose side records it reads.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell_side.h"

namespace svgeom {

Simplex* Mesh::AddTriangle(CSide* side)
{
    constexpr int kTriangleCorners = 3;
    BYTE normals[kTriangleCorners];
    for (int i = 0; i < kTriangleCorners; ++i) {
        // A corner whose normal is not yet assigned uses the vertex's first normal.
        normals[i] = static_cast<BYTE>(side[i].m_nNormInd < 0 ? 0 : side[i].m_nNormInd);
    }
    // The corners stay the cells' too: the mesh takes a hold of its own on each, which it lets go
    // when it clears its lists.
    for (int i = 0; i < kTriangleCorners; ++i) {
        side[i].m_pVertex->AddRef();
    }
    return AddTriangle(side[0].m_pVertex, side[1].m_pVertex, side[2].m_pVertex, normals);
}

} // namespace svgeom
