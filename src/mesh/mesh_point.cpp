// The light point on a mesh: its triangle, its nearest vertices and its validity.

#include "svgeom/mesh/mesh_point.h"

#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {
/// How far `GetNearestVertex` looks for the nearest side.
constexpr double kAnyDistance = 1e307;
} // namespace

void MeshPoint::Construct()
{
    SimplPointBase::Construct();
    m_eLocn = locnOutside;
    m_pSimplex = nullptr;
}

void MeshPoint::Copy(const MeshPoint& other)
{
    SimplPointBase::operator=(other);
    m_pSimplex = other.m_pSimplex;
}

Vertex* MeshPoint::GetVertex() const
{
    return m_eLocn == locnCorner && m_pSimplex ? m_pSimplex->GetVtx(m_nIndex) : nullptr;
}

int MeshPoint::FindNearestVertex() const
{
    if (!m_pSimplex) {
        return -1;
    }
    int nearest = 0;
    double best = m_pSimplex->GetVtx(0)->Dist(m_pt.GetBuffer());
    for (int i = 1; i < 3; ++i) {
        const double d = m_pSimplex->GetVtx(i)->Dist(m_pt.GetBuffer());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

Vertex* MeshPoint::GetNearestVertexMin() const
{
    const int corner = FindNearestVertex();
    return corner < 0 ? nullptr : m_pSimplex->GetVtx(corner);
}

Vertex* MeshPoint::GetNearestVertex() const
{
    if (!m_pSimplex) {
        return nullptr;
    }
    Triangle3D tri;
    m_pSimplex->ToTriang3D(tri);
    SMat p = m_pt;
    SimplPoint record;
    const int side = tri.SnapToSides(p, kAnyDistance, &record);
    if (side < 0) {
        return GetNearestVertexMin();
    }
    const int k = SimplexEx::Z(side);
    const int next = SimplexEx::Z(k + 1);
    const double d1 = m_pSimplex->GetVtx(k)->Dist(m_pt.GetBuffer());
    const double d2 = m_pSimplex->GetVtx(next)->Dist(m_pt.GetBuffer());
    return m_pSimplex->GetVtx(d2 > d1 ? k : next);
}

bool MeshPoint::IsValid() const
{
    if (!m_pSimplex || m_pSimplex->Dist(m_pt, nullptr, nullptr) > kSimplexTolerance) {
        return false;
    }
    // A corner or side number outside the triangle names nothing there.
    if (m_eLocn == locnCorner) {
        const Vertex* v = m_pSimplex->GetVtx(m_nIndex);
        return v && v->Dist(m_pt.GetBuffer()) <= kElementTolerance;
    }
    if (m_eLocn == locnSide) {
        if (!SimplexEx::InRange(m_nIndex)) {
            return false;
        }
        const SimplexEx* x = m_pSimplex->GetEx();
        const VertexSegment* side = x ? x->GetSideSegment(m_nIndex) : nullptr;
        return !side || side->GetBase()->Dist(m_pt) <= kElementTolerance;
    }
    return true;
}

void MeshPoint::SnapToVertex(BYTE mode)
{
    MeshPointProxy proxy;
    proxy.CopyMeshPoint(*this);
    proxy.SnapToVertex(mode);
    proxy.CopyTo(*this);
}

} // namespace svgeom
