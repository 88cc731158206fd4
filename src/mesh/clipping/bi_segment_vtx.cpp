// The corner of two mesh edges at a shared vertex.

#include "svgeom/mesh/clipping/bi_segment_vtx.h"

#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/geo2d/arcs/corner2d.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cmath>

namespace svgeom {

namespace {
/// Below this location of one corner against another the two overlap.
constexpr int kOverlapLocation = Corner2D::eCornerOverlap;
} // namespace

// Only stores the edges; Init finds the vertices on first use. The order matters: A comes from the
// first edge, B from the second, and the second edge's triangle supplies the normal and the frame.
BiSegmentVtx::BiSegmentVtx(VertexSegmentBase* e1, VertexSegmentBase* e2)
{
    Construct();
    m_pSegm[0] = e1;
    m_pSegm[1] = e2;
}

void BiSegmentVtx::Construct()
{
    m_pSegm[0] = nullptr;
    m_pSegm[1] = nullptr;
    ResetMin();
    m_pFrame.reset();
}

// Clearing A is what makes Init look for the vertices again; the stored frame is not touched.
void BiSegmentVtx::ResetMin()
{
    m_pVtxA = nullptr;
    m_pVtxC = nullptr;
    m_pVtxB = nullptr;
}

void BiSegmentVtx::Init()
{
    if (!m_pSegm[0] || !m_pSegm[1] || m_pVtxA) {
        return;
    }
    const VertexSegmentBase* first = m_pSegm[0];
    const VertexSegmentBase* second = m_pSegm[1];
    // The edges are expected to share a vertex, which becomes C, with A and B as the far ends. For
    // a first edge from 1 to 2 and a second from 2 to 3, the first one's Q matches, so C = 2, A =
    // 1 and B = 3.
    const bool endsAtSecond = first->GetQ() == second->GetP() || first->GetQ() == second->GetQ();
    m_pVtxC = endsAtSecond ? first->GetQ() : first->GetP();
    m_pVtxA = endsAtSecond ? first->GetP() : first->GetQ();
    m_pVtxB = second->GetP() != m_pVtxC ? second->GetP() : second->GetQ();
}

bool BiSegmentVtx::HasVertices()
{
    Init();
    return m_pVtxA && m_pVtxB && m_pVtxC;
}

void BiSegmentVtx::GetVectorOut(bool bFirst, SMat& v)
{
    if (!HasVertices()) {
        v = SMat();
        return;
    }
    v = (bFirst ? m_pVtxA : m_pVtxB)->GetPoint() - m_pVtxC->GetPoint();
}

void BiSegmentVtx::GetVectorsOut(SMat& a, SMat& b)
{
    GetVectorOut(true, a);
    GetVectorOut(false, b);
}

double BiSegmentVtx::GetAngle()
{
    SMat a;
    SMat b;
    GetVectorsOut(a, b);
    return a.Angle(b, kTolerance);
}

SimplexEx* BiSegmentVtx::GetFirstSimplexEx()
{
    const VertexSegment* second = m_pSegm[1] ? m_pSegm[1]->GetEx() : nullptr;
    if (!second) {
        return nullptr;
    }
    Init();
    if (!m_pVtxC) {
        return nullptr;
    }
    // The triangle in which the second edge runs towards C.
    return second->SimplEx(m_pSegm[1]->GetP() != m_pVtxC ? 1 : 0);
}

bool BiSegmentVtx::GetFirstNormal(SMat& n)
{
    const SimplexEx* s = GetFirstSimplexEx();
    return s && s->GetFaceNormal(n);
}

bool BiSegmentVtx::GetFrame(MFrame& f)
{
    const SimplexEx* s = GetFirstSimplexEx();
    const int k = s ? s->GetSimplex()->FindVertex(m_pVtxC, eInitStatusFull) : -1;
    return k >= 0 && s->GetFrame(static_cast<BYTE>(k), f);
}

bool BiSegmentVtx::UpdateFrame(bool bForce)
{
    if (!bForce && m_pFrame) {
        return true;
    }
    if (!m_pFrame) {
        m_pFrame = std::make_unique<MFrame>();
    }
    return GetFrame(*m_pFrame);
}

bool BiSegmentVtx::GetProjection(const MFrame& f, Corner2D& c, bool bCheck)
{
    if (!HasVertices()) {
        return false;
    }
    bool facing = true;
    // With bCheck a corner whose triangle does not face along the frame's axis 2 has its two ends
    // swapped below, and the false result tells the caller so. False also comes back when there
    // are no vertices, but then c is left untouched.
    if (bCheck) {
        SMat n;
        facing = GetFirstNormal(n) && f.GetAxis(2).Prod(n) > kTolerance;
    }
    C2DPoint a;
    C2DPoint cc;
    C2DPoint b;
    m_pVtxA->GetProjection(f, &a);
    m_pVtxC->GetProjection(f, &cc);
    m_pVtxB->GetProjection(f, &b);
    const C2DPoint& start = facing ? a : b;
    const C2DPoint& end = facing ? b : a;
    c.SetPoint(0, start.X(), start.Y());
    c.SetPoint(1, cc.X(), cc.Y());
    c.SetPoint(2, end.X(), end.Y());
    return facing;
}

bool BiSegmentVtx::IsInRange(const SMat& p, ETri* pRes)
{
    SMat a;
    SMat b;
    GetVectorsOut(a, b);
    const double alpha = a.Angle(b, kTolerance);
    SMat n;
    GetFirstNormal(n);
    // Measured from the second edge's direction, so the corner spans 0 to alpha, widened by the
    // tolerance at both ends.
    const double phi = b.GetAngleOrient(p, n);
    // A corner without an opening, or a direction without an angle, holds no point.
    if (alpha == kNoValue || phi == kNoValue || phi < -kTolerance || phi > alpha + kTolerance) {
        return false;
    }
    // Tells the borders from the inside: eTriTrue at the second edge, eTriFalse at the first,
    // eTriUndef between. With alpha = 1.5, phi = 0.4 gives eTriUndef and phi = 1.5 gives
    // eTriFalse.
    if (pRes) {
        *pRes = phi < kTolerance ? eTriTrue : (phi > alpha - kTolerance ? eTriFalse : eTriUndef);
    }
    return true;
}

bool BiSegmentVtx::IsValidAngle(double h) const
{
    const double x = m_pSegm[0] && m_pSegm[1] ? m_pSegm[0]->GetAngle(m_pSegm[1]) : kNoValue;
    if (x == kNoValue) {
        return false; // no corner, or edges without length
    }
    if (x > kWideAngle - kTolerance) {
        return true;
    }
    // A point of one edge at height h over the other has its foot d away from the corner, and both
    // edges must reach that far. For h = 1 and an angle of 45 degrees d is 1; a narrower corner
    // needs longer edges.
    const double d = h / std::tan(x);
    return d <= m_pSegm[0]->GetLength() && d <= m_pSegm[1]->GetLength();
}

ETri BiSegmentVtx::IsCoplanar(BiSegmentVtx& other)
{
    const SimplexEx* s = GetFirstSimplexEx();
    MFrame f;
    if (!s || !s->GetFrame(f)) {
        return eTriUndef;
    }
    Corner2D mine;
    Corner2D theirs;
    GetProjection(f, mine, false);
    const bool facing = other.GetProjection(f, theirs, true);
    const int location = Corner2D::GetCornerLocation(mine, theirs);
    if (location == Corner2D::eCornerUndefined) {
        return eTriUndef;
    }
    const bool overlap = location < kOverlapLocation;
    // For a corner facing the same way, overlap means coplanar; for one facing away, whose ends
    // were swapped in the projection, it is the lack of overlap that does.
    return overlap == facing ? eTriTrue : eTriFalse;
}

ETri BiSegmentVtx::IsCoplanarToPLineal(SimplexEx* s, BYTE side)
{
    if (!s || !UpdateFrame(false)) {
        return eTriUndef;
    }
    SMat n;
    s->GetFaceNormal(n);
    const SMat& axis = m_pFrame->GetAxis(2);
    // The angle ranges below can be compared only when both triangles turn about the same axis, so
    // a tilted one ends here.
    if (!n.IsCollinear(axis, kTolerance)) {
        return eTriFalse;
    }
    RangeS1 corner(0.0, GetAngle());
    if (n.Prod(axis) < 0.0) {
        corner = RangeS1(corner.GetB(), corner.GetA());
    }
    RangeS1 sideRange;
    s->GetSimplex()->GetSideAnglesRange(side, *m_pFrame, sideRange);
    RangeS1 common;
    if (!sideRange.Intersect(corner, &common)) {
        return eTriFalse;
    }
    // Ranges that meet in a single angle share a border direction but no area, which does not
    // count.
    return common.IsSingleton() ? eTriFalse : eTriTrue;
}

} // namespace svgeom
