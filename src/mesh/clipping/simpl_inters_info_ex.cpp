// The mesh-aware record of a segment meeting a triangle: copying, the vertex at the hit, sides.

#include "svgeom/mesh/clipping/simpl_inters_info_ex.h"

#include "svgeom/mesh/clipping/inters_info.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

void SimplIntersInfoEx::Copy(const SimplIntersInfoEx& other)
{
    SimplIntersInfo::operator=(other);
    m_pSimplex = other.m_pSimplex;
    m_pVertex = other.m_pVertex;
}

void SimplIntersInfoEx::Copy(const IntersInfo& other)
{
    CopyBase(other.m_info);
}

// Simplex and vertex are taken over even when k is out of range; only the hit itself is then
// skipped.
void SimplIntersInfoEx::CopyMeshPoint(BYTE k, const MeshPointProxy& p)
{
    m_pSimplex = p.m_pSimplex;
    m_pVertex = p.m_pVertex;
    if (k < kMaxHits) {
        m_hit[k] = p;
    }
}

void SimplIntersInfoEx::GetMeshPoint(BYTE k, MeshPointProxy& p)
{
    p.m_pSimplex = m_pSimplex;
    // The corner's vertex is looked up on demand, so this call can change the record and not just
    // p.
    if (!m_pVertex && IsCornerHit()) {
        StoreVertex();
    }
    p.m_pVertex = m_pVertex;
    // The edge comes from the first hit, whatever k is; k selects only the hit that is copied
    // below.
    const VertexSegment* side = GetSide(true);
    p.m_pSegment = side ? side->GetBase() : nullptr;
    if (k < kMaxHits) {
        p.CopyBase(m_hit[k]);
    }
}

int SimplIntersInfoEx::CalcIntersSegm(const Segment& s, double* normal)
{
    const int hits = m_tri.CalcIntersectionSegment(s, *this, normal);
    // The hits have just been rewritten, so the vertex has to be looked up again or it would
    // belong to the previous segment.
    StoreVertex();
    return hits;
}

// Brings the record's triangle up to the simplex's present shape; without a simplex the triangle
// stays as it was.
void SimplIntersInfoEx::UpdateTri3D()
{
    if (m_pSimplex) {
        Triangle3D tri;
        m_pSimplex->ToTriang3D(tri);
        SetTriangle(tri);
    }
}

// The position is that of the first hit. The vertex is not stored in the record, so the caller
// must take charge of it.
Vertex* SimplIntersInfoEx::CreateVtx(WORD rank) const
{
    auto* v = new Vertex(m_hit[0].m_pt[0], m_hit[0].m_pt[1], m_hit[0].m_pt[2]);
    v->SetRank(rank, false);
    return v;
}

void SimplIntersInfoEx::SetVertex(Vertex* v)
{
    m_pVertex = v;
    m_bVertexStored = true;
}

// m_bVertexStored says that the lookup was done, not that a vertex was found: a hit away from the
// corners sets it with a null vertex. Without a simplex, or with a negative corner index, the
// method returns before touching the flag.
Vertex* SimplIntersInfoEx::StoreVertex()
{
    m_pVertex = nullptr;
    if (!m_pSimplex) {
        return nullptr;
    }
    if (IsCornerHit()) {
        if (m_hit[0].m_nIndex < 0) {
            return nullptr;
        }
        m_pVertex = m_pSimplex->GetVtx(m_hit[0].m_nIndex);
    }
    m_bVertexStored = true;
    return m_pVertex;
}

// Null also when the simplex has no topology record or the hit's index is negative, so a null
// result does not prove that the hit is off the sides.
VertexSegment* SimplIntersInfoEx::GetSide(bool bStrict) const
{
    if (!IsEdgeHit(bStrict) || !m_pSimplex) {
        return nullptr;
    }
    const SimplexEx* x = m_pSimplex->GetEx();
    return x && m_hit[0].m_nIndex >= 0 ? x->GetSideSegment(m_hit[0].m_nIndex) : nullptr;
}

// A corner hit is undecided because a corner belongs to two sides. Otherwise the answer is true
// only for a side whose edge exists and is not internal; a simplex without topology gives
// eTriFalse.
ETri SimplIntersInfoEx::IsMeshEdge() const
{
    if (IsCornerHit()) {
        return eTriUndef;
    }
    const VertexSegment* side = GetSide(true);
    return side && !side->IsInternal() ? eTriTrue : eTriFalse;
}

void SimplIntersInfoEx::Reset()
{
    ResetHits();
    m_pSimplex = nullptr;
    m_pVertex = nullptr;
    m_bVertexStored = false;
}

// Replaces the whole base part with a default-constructed one, where Reset only calls ResetHits on
// it.
void SimplIntersInfoEx::ResetAll()
{
    SimplIntersInfo::operator=(SimplIntersInfo());
    m_pSimplex = nullptr;
    m_pVertex = nullptr;
    m_bVertexStored = false;
}

} // namespace svgeom
