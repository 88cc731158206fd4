// A crossing between an edge of one mesh and a triangle of the other: its elements and places.

#include "svgeom/mesh/clipping/inters_info.h"

#include "svgeom/foundation/base/ranges/ranges_ex.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

// Records where a segment of one mesh meets a triangle of the other, and answers questions about
// it from the side of either mesh. m_btSimplexMesh tells which mesh owns the triangle, so many
// methods first test IsSimplexMesh(id) and then turn to the triangle or to the segment. The
// triangle and the geometry of the hits sit in m_info; the segment and its vertices sit in
// m_segPoint, whose entries refer back to the points in m_info.
SVGEOM_IMPLEMENT_DYNAMIC(IntersInfo, CObject)

IntersInfo::IntersInfo(Simplex* s)
{
    Construct();
    m_info.m_pSimplex = s;
}

IntersInfo::IntersInfo(const IntersInfo* src)
{
    Construct();
    Copy(src);
}

void IntersInfo::Construct()
{
    m_btSimplexMesh = kNoMesh;
    m_pAdjacentSimplex = nullptr;
    // Each entry must refer to the point of the same index in this object's own m_info, so both
    // constructors run this before they fill anything in.
    for (int k = 0; k < SimplIntersInfo::kMaxHits; ++k) {
        m_segPoint[k].m_pSegPoint = &m_info.m_segPt[k];
    }
}

void IntersInfo::Copy(const IntersInfo* src)
{
    if (!src) {
        return;
    }
    m_btSimplexMesh = src->m_btSimplexMesh;
    m_pAdjacentSimplex = src->m_pAdjacentSimplex;
    for (int k = 0; k < SimplIntersInfo::kMaxHits; ++k) {
        m_segPoint[k].Copy(src->m_segPoint[k]);
    }
    m_info.Copy(src->m_info);
}

// Clears the hits but keeps the mesh number and the adjacent triangle, which ResetAll drops as
// well by way of Construct.
void IntersInfo::Reset()
{
    m_info.Reset();
    m_segPoint[0].Reset();
    m_segPoint[1].Reset();
}

void IntersInfo::ResetAll()
{
    Construct();
    m_info.ResetAll();
    m_segPoint[0].Reset();
    m_segPoint[1].Reset();
}

VertexSegment* IntersInfo::GetSegment(BYTE id) const
{
    return IsSimplexMesh(id) ? nullptr : GetSegment();
}

VertexSegment* IntersInfo::GetSegmentCheckSide(BYTE id) const
{
    VertexSegment* s = GetSegment(id);
    // The side under the hit stands in both when id owns the triangle and when no segment is set.
    return s ? s : GetSide(true);
}

void IntersInfo::SetSegment(VertexSegment* s)
{
    m_segPoint[0].m_pSegment = s;
    m_segPoint[1].m_pSegment = s;
}

SimplexEx* IntersInfo::GetSimplex() const
{
    return m_info.m_pSimplex ? m_info.m_pSimplex->GetEx() : nullptr;
}

Simplex* IntersInfo::GetSimplex(BYTE id) const
{
    if (IsSimplexMesh(id)) {
        return m_info.m_pSimplex;
    }
    return GetSegment() ? GetSegment()->GetSimplex() : nullptr;
}

Simplex* IntersInfo::GetAdjacentSimplex(BYTE id, bool& bOther, WORD* pSide) const
{
    if (pSide) {
        *pSide = kNoSide;
    }
    bOther = false;
    if (IsSimplexMesh(id)) {
        return nullptr;
    }
    // Set before looking at the adjacent triangle: null with bOther true means that none is
    // recorded, while null with false means that id owns the triangle itself.
    bOther = true;
    if (pSide && m_pAdjacentSimplex) {
        if (const SimplexEx* x = m_pAdjacentSimplex->GetEx()) {
            const int side = x->FindSide(GetSegment(), nullptr);
            *pSide = side < 0 ? kNoSide : static_cast<WORD>(side);
        }
    }
    return m_pAdjacentSimplex;
}

VertexSegment* IntersInfo::GetSide(const SimplIntersInfo& rec, const SimplexEx* s)
{
    const SimplPoint& hit = rec.m_hit[0];
    if (!hit.IsOnEdge(true) || !s || hit.m_nIndex < 0) {
        return nullptr;
    }
    return s->GetSideSegment(hit.m_nIndex);
}

// Finds the side of s that the hit belongs to, as mesh id sees it. For the segment's mesh that is
// the side formed by the segment, or the corner number of the hit's vertex; for the triangle's
// mesh it is the side under the hit, then the corner, then 0. The segment's branch can yield -1,
// which GetSideSegment turns into null.
int IntersInfo::GetSide(const SimplexEx* s, BYTE id)
{
    if (!s) {
        return 0;
    }
    if (!IsSimplexMesh(id)) {
        const SegmentPoint& sp = m_info.m_segPt[0];
        if (sp.m_eLocn == Segment::locnBetween) {
            return s->FindSide(GetSegment(), nullptr);
        }
        if (const Vertex* v = m_segPoint[0].m_pVertex) {
            return s->GetSimplex()->FindVertex(v, eInitStatusFull);
        }
        return 0;
    }
    if (const VertexSegment* side = GetSide(true)) {
        const int k = s->FindSide(side, nullptr);
        if (k >= 0) {
            return k;
        }
    }
    const int corner = s->GetSimplex()->FindVertex(GetVtx(id, nullptr), eInitStatusFull);
    return corner >= 0 ? corner : 0;
}

VertexSegment* IntersInfo::GetSideSegment(const SimplexEx* s, BYTE id)
{
    const int side = GetSide(s, id);
    return side < 0 || !s ? nullptr : s->GetSideSegment(side);
}

bool IntersInfo::IsSide(const VertexSegment* s) const
{
    const SimplexEx* x = GetSimplex();
    return s && s != GetSegment() && x && x->FindSide(s, nullptr) >= 0;
}

bool IntersInfo::IsCornerHit(BYTE id) const
{
    if (IsSimplexMesh(id)) {
        return m_info.IsCornerHit();
    }
    const Segment::ELocn at = m_info.m_segPt[0].m_eLocn;
    return at == Segment::locnStart || at == Segment::locnEnd;
}

bool IntersInfo::IsOnEdge(BYTE id, int k) const
{
    return !IsSimplexMesh(id) || IsOnEdge(k);
}

bool IntersInfo::IsOnEdge(int k) const
{
    return k >= 0 && k < SimplIntersInfo::kMaxHits && Triangle3D::IsOnEdge(m_info.m_hit[k].m_eLocn);
}

bool IntersInfo::IsSimplexEdge(BYTE id, bool bStrict) const
{
    return !IsSimplexMesh(id) || m_info.m_hit[0].IsOnEdge(bStrict);
}

BYTE IntersInfo::StickGeometry()
{
    // The bitwise or runs both calls and merges their bits; a logical or would skip one of them
    // once the other had reported a change.
    return static_cast<BYTE>(m_info.StickGeometry() | m_segPoint[0].StickGeometry(m_info.m_hit[0].m_dTol));
}

void IntersInfo::StoreVertexes()
{
    m_info.StoreVertex();
    m_segPoint[0].StoreVertex(m_info.m_segPt[0].m_eLocn);
}

bool IntersInfo::Update()
{
    SimplexEx* x = GetSimplex();
    if (!x || !x->CalcFaceNormal(false)) {
        return false;
    }
    SMat n;
    if (!x->GetFaceNormal(n)) {
        return false;
    }
    // Reached only with a face normal at hand, so a triangle without one leaves m_info as it was.
    m_info.UpdateTri3D();
    m_info.SimplIntersInfo::Update(n);
    return true;
}

} // namespace svgeom
