/*
 * Resets a point to no angle, vertex link, sort position or apex.
 */
#include "svgeom/surface/meshers/mesh_edge_point_2d.h"

namespace svgeom {

void MeshEdgePoint2D::Construct()
{
    m_dAngle = kUnsetAngle;
    m_bVertexLink = false;
    m_posSort = nullptr;
    m_pApex = nullptr;
}

} // namespace svgeom
