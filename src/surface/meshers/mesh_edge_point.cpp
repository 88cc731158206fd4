/*
 * Forwards angle, rank and copying to a vertex held by pointer; the two point-to-point copies also
 * carry the parameters and boundary flag.
 */
#include "svgeom/surface/meshers/mesh_edge_point.h"

#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

MeshEdgePoint::MeshEdgePoint(unsigned short n) : m_pVertex(new Vertex(static_cast<int>(n))) {}

double MeshEdgePoint::Angle(const MeshEdgePoint& a, const MeshEdgePoint& b) const
{
    return m_pVertex->Angle(a.m_pVertex, b.m_pVertex);
}

void MeshEdgePoint::Copy(const MeshEdgePoint& src, VertexFormat* f)
{
    m_pVertex->Replicate(*src.m_pVertex, f);
    Par() = src.Par();
    m_btBoundary = src.m_btBoundary;
}

void MeshEdgePoint::CopyShallow(const MeshEdgePoint& src)
{
    // Both points now refer to one vertex, so a change made through either shows in both.
    m_pVertex = src.m_pVertex;
    Par() = src.Par();
    m_btBoundary = src.m_btBoundary;
}

void MeshEdgePoint::CopyVtx(const Vertex* v)
{
    // v must not be null; parameters and boundary flag are not set here.
    m_pVertex->Copy(*v);
}

void MeshEdgePoint::SetRank(int n, bool fill)
{
    m_pVertex->SetRank(n, fill);
}

} // namespace svgeom
