/*
 * Answers geometric questions about an edge held as two vertex pointers, parameterised from t = 0
 * at m_pVtx[0] to t = 1 at m_pVtx[1]. Many queries copy the ends into a temporary Segment through
 * MakeSegment and let it do the work, while length, vector and angle read the vertices directly.
 * An edge may lack an end. The functions that fill an output then leave it as it was, so a caller
 * that cannot rule this out has to preset the value or check completeness first.
 */
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// What a host reads when two edges asked for their angle do not meet.
constexpr const char* kReasonEdgesApart =
    "Two edges of the mesh that should meet at a point do not: the section's mesh came apart there";

} // namespace

// Compares by position and ignores direction: the other edge's first end may match either end i
// here, and its second end must then match end 1 - i. If it matches end 1, for example, the second
// is measured against end 0.
bool VertexSegmentBase::IsSameGeom(const VertexSegmentBase* other, double tol) const
{
    if (!other->IsComplete()) {
        return false;
    }
    const int i = FindEndByVal(other->m_pVtx[0]->GetPoint().GetBuffer(), tol);
    return i >= 0 && m_pVtx[1 - i] && other->m_pVtx[1]->Dist(m_pVtx[1 - i]) < tol;
}

bool VertexSegmentBase::IsCollinear(const VertexSegmentBase* other) const
{
    return other && GetVector().IsCollinear(other->GetVector(), kTolerance);
}

// Stricter than IsCollinear, which compares directions alone: here the two segments themselves are
// intersected as collinear sets.
bool VertexSegmentBase::IsCoincident(const VertexSegmentBase* other) const
{
    return other && MakeSegment().GetCollinearIntersSet(other->MakeSegment());
}

double VertexSegmentBase::GetLength() const
{
    return IsComplete() ? m_pVtx[0]->Dist(m_pVtx[1]) : kNoLength;
}

void VertexSegmentBase::GetVector(SMat& out) const
{
    if (IsComplete()) {
        out = m_pVtx[1]->GetPoint() - m_pVtx[0]->GetPoint();
    }
}

SMat VertexSegmentBase::GetVector() const
{
    SMat out;
    GetVector(out);
    return out;
}

void VertexSegmentBase::GetPoint(double t, SMat& out) const
{
    if (IsComplete()) {
        // Linear blend of the ends: t = 0.25 takes a quarter of the second end and three quarters
        // of the first. t is not clamped, so values outside 0..1 extrapolate along the line.
        out = m_pVtx[1]->GetPoint() * t + m_pVtx[0]->GetPoint() * (1.0 - t);
    }
}

void VertexSegmentBase::GetPoint(double t, Vertex& v) const
{
    SMat p;
    GetPoint(t, p);
    v.SetPoint(p);
}

void VertexSegmentBase::GetPoint(double t, int, double* const out) const
{
    SMat p;
    MakeSegment().GetPoint(t, p);
    p.GetDataCopy(out);
}

// Turns a distance from the first end into a parameter: s = 2.5 on an edge of length 10 gives t =
// 0.25.
void VertexSegmentBase::GetPointAtLength(double s, SMat& out) const
{
    if (!IsComplete()) {
        return;
    }
    const double length = GetLength();
    // An edge this short would make the division below blow up, so its first end stands for every
    // s.
    if (length < kTolerance) {
        m_pVtx[0]->GetPoint(out);
        return;
    }
    GetPoint(s / length, out);
}

void VertexSegmentBase::ToSegment(Segment& seg, bool bReverse) const
{
    if (!IsComplete()) {
        return;
    }
    // Reversal just swaps the ends: with bReverse the segment starts at m_pVtx[1] and ends at
    // m_pVtx[0].
    const int first = bReverse ? 1 : 0;
    seg.SetP(m_pVtx[first]->GetPoint());
    seg.SetQ(m_pVtx[1 - first]->GetPoint(), false);
}

void VertexSegmentBase::ToLine(Lineal& line) const
{
    if (!IsComplete()) {
        return;
    }
    SMat direction = GetVector();
    // The line gets a direction normalised here, so distances along it do not scale with the
    // edge's length.
    direction.Normalize(kTolerance);
    line.Set(m_pVtx[0]->GetPoint(), direction);
}

// Writes into end points the line already has and skips an end that is absent. A caller wanting
// both projections must pass a line created with its ends.
void VertexSegmentBase::GetProjection(const MFrame& f, CMLine& line) const
{
    if (!IsComplete()) {
        return;
    }
    if (line.GetP()) {
        f.Project(m_pVtx[0]->GetPoint(), *line.GetP());
    }
    if (line.GetQ()) {
        f.Project(m_pVtx[1]->GetPoint(), *line.GetQ());
    }
}

Segment VertexSegmentBase::MakeSegment() const
{
    Segment seg;
    ToSegment(seg);
    return seg;
}

Segment::ELocn VertexSegmentBase::GetLocation(const SMat& p, double tol) const
{
    return MakeSegment().GetLocation(p, tol);
}

double VertexSegmentBase::Dist(const SMat& p, SMat* pNearest, SegmentPoint* pInfo) const
{
    return MakeSegment().Dist(p, pNearest, pInfo);
}

double VertexSegmentBase::Dist(const Vertex* v, SMat* pNearest, SegmentPoint* pInfo) const
{
    return v ? Dist(v->GetPoint(), pNearest, pInfo) : kNoDistance;
}

double VertexSegmentBase::Dist(const Lineal& line, SMat* pNearest, SegmentPoint* pInfo) const
{
    return MakeSegment().Dist(line, pNearest, nullptr, pInfo);
}

// Looks at the two ends and not at the points between, so an edge that crosses the plane still
// reports an end's distance. With no ends the result is kNoDistance.
double VertexSegmentBase::Dist(const Plane& plane, SMat* pNearestEnd) const
{
    double best = kNoDistance;
    for (const Vertex* end : m_pVtx) {
        if (!end) {
            continue;
        }
        const double d = plane.Dist(end->GetPoint(), nullptr);
        // The strict comparison keeps the first end on a tie, and pNearestEnd is rewritten just
        // when the distance improves, so both results belong to the same end.
        if (d < best) {
            best = d;
            if (pNearestEnd) {
                end->GetPoint(*pNearestEnd);
            }
        }
    }
    return best;
}

double VertexSegmentBase::DistSegm(const VertexSegmentBase* other, SMat* p1, SMat* p2, SegmentPoint* pInfo) const
{
    return other ? MakeSegment().DistSegm(other->MakeSegment(), p1, p2, pInfo) : kNoDistance;
}

double VertexSegmentBase::FindNearestPoint(const Vertex* v, SMat* pOut) const
{
    return v ? MakeSegment().FindNearestPoint(v->GetPoint(), pOut, nullptr) : kNoDistance;
}

ETri VertexSegmentBase::GetIntesection(const VertexSegmentBase* other, SMat& p, SegmentPoint* pInfo) const
{
    return other ? MakeSegment().GetIntesection(other->MakeSegment(), p, pInfo) : eTriUndef;
}

// A missing end does not count against the edge, so an edge with no ends passes for any plane.
bool VertexSegmentBase::IsNear(const Plane& plane, double tol) const
{
    return std::all_of(std::begin(m_pVtx), std::end(m_pVtx),
                       [&](const Vertex* end) { return !end || plane.Dist(end->GetPoint(), nullptr) <= tol; });
}

// Finds the shared vertex by identity, not by position, trying this edge's first end and then its
// second. A null edge gives 0, while edges without a common vertex throw.
double VertexSegmentBase::GetAngle(const VertexSegmentBase* other) const
{
    if (!other) {
        return 0.0;
    }
    int here = 0;
    int there = other->FindEnd(m_pVtx[0]);
    if (there < 0) {
        here = 1;
        there = other->FindEnd(m_pVtx[1]);
    }
    if (there < 0) {
        GeometryException failure("No Angle");
        failure.SetReason(kReasonEdgesApart);
        throw failure;
    }
    // Both vectors point away from the shared vertex.
    SMat a = GetVector();
    // An edge's vector runs from end 0 to end 1, so it is negated when the shared vertex is end 1.
    // For a straight chain A-B, B-C the first vector is turned to B-A and the result is a straight
    // angle, not zero.
    if (here == 1) {
        a = -a;
    }
    SMat b = other->GetVector();
    if (there == 1) {
        b = -b;
    }
    return a.Angle(b, kTolerance);
}

double VertexSegmentBase::GetMinAngle(double length, double tol)
{
    // With practically no length there is no angle to compute; kNoDistance is the marker callers
    // have to expect.
    if (length <= kTolerance) {
        return kNoDistance;
    }
    return std::max(std::atan2(std::max(tol, kMinAngleTolerance), length), kMinValidAngle);
}

} // namespace svgeom
