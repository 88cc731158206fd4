// The working point on a mesh: its place kept consistent with its vertex and its edge.

#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

// The edge supplies the triangle through its VertexSegment. An edge without one leaves m_pSimplex
// null, and a place on a side then gets no index from here. If loc is neither between nor at an
// end, only the triangle and the point are set.
MeshPointProxy::MeshPointProxy(const SMat& p, VertexSegmentBase* e, Segment::ELocn loc)
{
    VertexSegment* seg = e ? e->GetEx() : nullptr;
    m_pSimplex = seg ? seg->GetSimplex() : nullptr;
    const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr;
    if (loc == Segment::locnBetween) {
        m_pSegment = e;
        m_eLocn = locnSide;
        if (x) {
            m_nIndex = x->FindSide(seg, nullptr);
        }
    } else if (e && (loc == Segment::locnStart || loc == Segment::locnEnd)) {
        m_eLocn = locnCorner;
        m_pVertex = e->GetEnd(loc);
        // The vertex comes from the edge, but the index counts the triangle's corners, so it has
        // to be looked up there. It is -1 without a triangle.
        m_nIndex = m_pSimplex ? m_pSimplex->FindVertex(m_pVertex, eInitStatusFull) : -1;
    }
    m_pt = p;
}

void MeshPointProxy::Construct()
{
    // Only the pointers are cleared; place, index and point keep their values.
    m_pSimplex = nullptr;
    m_pVertex = nullptr;
    m_pSegment = nullptr;
}

void MeshPointProxy::Copy(const MeshPointProxy& other)
{
    SimplPoint::operator=(other);
    m_pSimplex = other.m_pSimplex;
    m_pVertex = other.m_pVertex;
    m_pSegment = other.m_pSegment;
}

void MeshPointProxy::CopyMeshPoint(const MeshPoint& p)
{
    m_pSimplex = p.m_pSimplex;
    SimplPointBase::operator=(p);
    // Only the triangle and the base data come from p. Update derives the edge and vertex from
    // them, so it must run after both are copied.
    Update();
}

void MeshPointProxy::CopyTo(MeshPoint& p) const
{
    p.m_pSimplex = m_pSimplex;
    p.CopyBase(*this);
}

// The triangle's own corner takes precedence over the remembered m_pVertex, which serves only when
// the triangle gives none. With bUpdate the remembered vertex is brought into line too.
Vertex* MeshPointProxy::GetVertex(bool bUpdate)
{
    if (m_eLocn != locnCorner) {
        return nullptr;
    }
    Vertex* v = m_pSimplex ? m_pSimplex->GetVtx(m_nIndex) : nullptr;
    if (bUpdate && v && v != m_pVertex) {
        m_pVertex = v;
    }
    return v ? v : m_pVertex;
}

VertexSegment* MeshPointProxy::GetSide(bool bStrict) const
{
    if (!IsOnEdge(bStrict)) {
        return nullptr;
    }
    // When the triangle has its extended data, the index alone decides and m_pSegment is not
    // consulted, even if the two disagree.
    if (const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr) {
        return m_nIndex < 0 ? nullptr : x->GetSideSegment(m_nIndex);
    }
    return m_pSegment ? m_pSegment->GetEx() : nullptr;
}

Vertex* MeshPointProxy::GetNextVertex(bool bNext) const
{
    if (m_eLocn == locnCorner) {
        return m_pVertex;
    }
    if (m_eLocn == locnSide && m_pSimplex) {
        // Side k runs from corner k to corner Z(k + 1), so on side 0 the choice is between corners
        // 0 and 1. At a corner both directions give the vertex itself.
        return m_pSimplex->GetVtx(bNext ? SimplexEx::Z(m_nIndex + 1) : m_nIndex);
    }
    return nullptr;
}

// Finds the side shared by two places, or -1. Only indices are compared, so both points must lie
// on the same triangle for the answer to mean anything.
int MeshPointProxy::FindLinkingSegment(const MeshPointProxy* other) const
{
    if (!other || m_eLocn == locnInside || other->m_eLocn == locnInside) {
        return -1;
    }
    // Side k starts at corner k, so corner 0 and side 0 meet on side 0.
    if (m_nIndex == other->m_nIndex) {
        return m_nIndex;
    }
    const bool mineOnSide = m_eLocn == locnSide;
    const bool theirsOnSide = other->m_eLocn == locnSide;
    if (mineOnSide && theirsOnSide) {
        return -1;
    }
    // The corner may also be the side's far end: corner 1 with side 0 gives 0, because 1 equals
    // Z(0 + 1).
    if (m_eLocn == locnCorner && theirsOnSide) {
        return m_nIndex == SimplexEx::Z(other->m_nIndex + 1) ? other->m_nIndex : -1;
    }
    if (mineOnSide && other->m_eLocn == locnCorner) {
        return other->m_nIndex == SimplexEx::Z(m_nIndex + 1) ? m_nIndex : -1;
    }
    return -1;
}

// When the place has no triangle, vertex or side to ask, n is left unchanged, so the caller should
// give it a value beforehand.
void MeshPointProxy::GetAverageNormal(SMat& n)
{
    if (m_eLocn == locnInside && m_pSimplex) {
        m_pSimplex->GetInterpolatedNormalAt(m_pt, n);
    } else if (m_eLocn == locnCorner) {
        if (const Vertex* v = GetVertex(false)) {
            v->GetAverageNormal(n);
        }
    } else if (m_eLocn == locnSide) {
        if (const VertexSegment* side = GetSide(true)) {
            side->GetAverageNormal(n);
        }
    }
}

// Inside a triangle the interpolated normal is the only candidate and ref plays no part. As in
// GetAverageNormal, n stays unchanged when nothing is found.
void MeshPointProxy::GetNearestNormal(const SMat& ref, SMat& n)
{
    if (m_eLocn == locnInside && m_pSimplex) {
        m_pSimplex->GetInterpolatedNormalAt(m_pt, n);
    } else if (m_eLocn == locnCorner) {
        const Vertex* v = GetVertex(false);
        const int index = v ? v->FindNearestNormal(ref) : -1;
        if (index >= 0) {
            v->GetNormal(index, n);
        }
    } else if (m_eLocn == locnSide) {
        const VertexSegment* side = GetSide(true);
        if (!side) {
            return;
        }
        const VertexSegmentBase* e = side->GetBase();
        const double length = e->GetLength();
        // The fraction is measured from the edge's own P end, whatever way the triangle runs along
        // it: a point 2 away on an edge of length 8 gives 0.25. An edge no longer than the
        // tolerance gives 0, which avoids dividing by almost nothing.
        const double t = length > kTolerance ? e->GetP()->Dist(m_pt.GetBuffer()) / length : 0.0;
        const int index = side->FindNearestNormal(t, ref);
        if (index >= 0) {
            side->GetNormal(index, t, n);
        }
    }
}

Planeal::EOrientation MeshPointProxy::GetSegmentProxyOrientation(SimplexEx* s, unsigned short j) const
{
    const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr;
    if (!x || !s) {
        return Planeal::orientUndefined;
    }
    const Planeal::EOrientation o = x->GetOrientation(static_cast<WORD>(m_nIndex), *s, j);
    // Two sides meet at a corner: the one starting there, tried first, and the one ending there.
    // If the first is coplanar, the second may still tell; for corner 0 that is side 2. Any answer
    // other than coplanar is taken.
    if (o == Planeal::orientCoplanar && m_eLocn == locnCorner) {
        int before = m_nIndex;
        m_pSimplex->GetPrevCorn(before);
        const Planeal::EOrientation o2 = x->GetOrientation(static_cast<WORD>(before), *s, j);
        if (o2 != Planeal::orientCoplanar) {
            return o2;
        }
    }
    return o;
}

bool MeshPointProxy::IsSameEx(const MeshPointProxy& other) const
{
    if (m_eLocn != other.m_eLocn) {
        return false;
    }
    // Two nulls pass, but a null against an edge counts as a difference. The corner test treats
    // triangles likewise, so one vertex reached through two triangles is not the same place here.
    if (m_eLocn == locnSide && (m_pSegment || other.m_pSegment) && m_pSegment != other.m_pSegment) {
        return false;
    }
    if (m_eLocn == locnCorner && (m_pSimplex || other.m_pSimplex) && m_pSimplex != other.m_pSimplex) {
        return false;
    }
    return IsSame2(other);
}

// The remembered edge or vertex must agree with what the triangle gives for the index, and the
// point must lie on it. A point inside a triangle needs only the triangle.
bool MeshPointProxy::IsValid() const
{
    if (!m_pSimplex) {
        return false;
    }
    if (m_eLocn == locnSide) {
        if (!m_pSegment) {
            return false;
        }
        const VertexSegment* side = GetSide(true);
        if (side && side->GetBase() != m_pSegment) {
            return false;
        }
        if (m_pSegment->GetLocation(m_pt, kTolerance) != Segment::locnBetween) {
            return false;
        }
        // A parameter of exactly 0 passes, but a positive one below kMinSideParam does not, as it
        // lies practically on the side's start.
        return !(m_dSideParam > 0.0 && m_dSideParam < kMinSideParam);
    }
    if (m_eLocn == locnCorner) {
        if (!m_pVertex) {
            return false;
        }
        const Vertex* v = m_pSimplex->GetVtx(m_nIndex);
        return v == m_pVertex && m_pVertex->IsValid() && m_pVertex->GetPoint() == m_pt;
    }
    return true;
}

void MeshPointProxy::SnapToVertex(BYTE mode)
{
    if (!m_pSimplex) {
        return;
    }
    Triangle3D tri;
    m_pSimplex->ToTriang3D(tri);
    StickToCornerModify(tri, mode);
}

void MeshPointProxy::Update()
{
    UpdateSegment();
    // Called for its side effect of refreshing m_pVertex; the result is not needed.
    GetVertex(true);
}

void MeshPointProxy::UpdateSegment()
{
    const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr;
    if (m_eLocn == locnSide && x) {
        const VertexSegment* side = x->GetSideSegment(m_nIndex);
        m_pSegment = side ? side->GetBase() : nullptr;
    }
}

// Works the opposite way to Update: the edge or vertex is kept and the index is found again in the
// current triangle. If a pointer it needs is missing, a side or corner keeps its old index; other
// places get -1.
void MeshPointProxy::UpdateSide()
{
    const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr;
    if (m_eLocn == locnSide && m_pSegment && x) {
        m_nIndex = x->FindSide(m_pSegment->GetEx(), nullptr);
    } else if (m_eLocn == locnCorner && m_pSimplex && m_pVertex) {
        m_nIndex = m_pSimplex->FindVertex(m_pVertex, eInitStatusFull);
    } else if (m_eLocn != locnSide && m_eLocn != locnCorner) {
        m_nIndex = -1;
    }
}

void MeshPointProxy::UpdateSideLength()
{
    if (m_eLocn == locnSide && m_pSimplex) {
        m_dSideLength = m_pSimplex->GetSideLength(m_nIndex);
    }
}

void MeshPointProxy::UpdateSideParam()
{
    // A parameter already above the tolerance is kept. The new value is a distance from the side's
    // starting corner, not a fraction, and UpdatePoint divides it by m_dSideLength.
    if (m_eLocn == locnSide && SimplexEx::InRange(m_nIndex) && m_dSideParam <= kTolerance && m_pSimplex) {
        m_dSideParam = m_pSimplex->GetVtx(m_nIndex)->Dist(m_pt.GetBuffer());
    }
}

void MeshPointProxy::UpdateBarCoords()
{
    // The coordinates are computed once and kept while the flag stands, so whoever moves the point
    // or changes the triangle must clear it.
    if (m_bBaryComputed || !m_pSimplex) {
        return;
    }
    Triangle3D tri;
    m_pSimplex->ToTriang3D(tri);
    tri.GetBaricentrCoords(m_pt, m_bary);
    m_bBaryComputed = true;
}

void MeshPointProxy::UpdateFromSimplexAndPoint()
{
    if (m_pSimplex) {
        m_pSimplex->GetPointLocation2(*this);
    }
}

void MeshPointProxy::UpdatePoint()
{
    if (const Vertex* v = GetVertex(false)) {
        m_pt = v->GetPoint();
        return;
    }
    const VertexSegment* side = GetSide(true);
    const SimplexEx* x = m_pSimplex ? m_pSimplex->GetEx() : nullptr;
    if (!side || !x || m_dSideLength < kTolerance) {
        return;
    }
    // The fraction follows the triangle's direction, while the edge may run the other way. With
    // parameter 2 and length 8, r is 0.25, and a reversed edge is asked for the point at 0.75.
    const double r = m_dSideParam / m_dSideLength;
    side->GetBase()->GetPoint(x->IsReverse(side, eInitStatusFull) == 1 ? 1.0 - r : r, m_pt);
}

} // namespace svgeom
