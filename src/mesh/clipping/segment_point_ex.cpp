// The edge side of a hit, and its snapping to the edge's ends.

#include "svgeom/mesh/clipping/segment_point_ex.h"

#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cmath>

namespace svgeom {

namespace {
/// `GetStickyToler` of the end at the edge's end 1.
constexpr BYTE kEnd1 = 1;
} // namespace

// Only the edge, the hit pointer and the vertex get a start value here. The null hit pointer is
// what makes StickGeometry and Update give up early.
void SegmentPointEx::Construct()
{
    m_pSegment = nullptr;
    m_pSegPoint = nullptr;
    m_pVertex = nullptr;
}

// m_pSegPoint is left out on purpose of the assignment: the target goes on using the hit it
// already refers to. Reset leaves that pointer alone too.
void SegmentPointEx::Copy(const SegmentPointEx& other)
{
    m_pSegment = other.m_pSegment;
    m_pVertex = other.m_pVertex;
}

void SegmentPointEx::Reset()
{
    m_pSegment = nullptr;
    m_pVertex = nullptr;
}

Vertex* SegmentPointEx::GetEnd(Segment::ELocn loc) const
{
    const VertexSegmentBase* e = m_pSegment ? m_pSegment->GetBase() : nullptr;
    return e ? e->GetEnd(loc) : nullptr;
}

// Needs an edge with a vertex at that end, as the result of GetEnd is used without a null test.
void SegmentPointEx::ModifyEnd(Segment::ELocn loc, const SMat& p)
{
    GetEnd(loc)->SetPoint(p);
}

BYTE SegmentPointEx::StickGeometry(double tol)
{
    if (!m_pSegment || !m_pSegPoint) {
        return 0;
    }
    SegmentPoint& sp = *m_pSegPoint;
    const double t = m_pSegment->GetStickyToler(kEnd1, tol);
    BYTE result = 0;
    if (sp.m_eLocn != Segment::locnEnd && t > std::fabs(sp.m_dParam - sp.m_dLength)) {
        sp.m_eLocn = Segment::locnEnd;
        result = kStuckEnd;
    }
    // The start is tested second, so it wins when both ends are in reach. With length 0.5,
    // parameter 0.2 and t 0.4, the end matches first (0.3 < 0.4), then the start (0.2 < 0.4): the
    // location becomes locnStart and the result kStuckBothEnds.
    if (sp.m_eLocn != Segment::locnStart && t > std::fabs(sp.m_dParam)) {
        sp.m_eLocn = Segment::locnStart;
        result = result ? kStuckBothEnds : kStuckEnd;
    }
    // Parameter and length are overwritten only after both tests, which still need the measured
    // values.
    if (result) {
        sp.m_dParam = kSnapped;
        sp.m_dLength = kSnapped;
    }
    return result;
}

bool SegmentPointEx::Update(const SMat& p, double tol)
{
    if (!m_pSegPoint || !m_pSegment) {
        return false;
    }
    SegmentPoint& sp = *m_pSegPoint;
    // A hit already at an end with its parameter below -kTolerance is accepted as it stands,
    // without projecting p.
    if (sp.m_dParam < -kTolerance && (sp.m_eLocn == Segment::locnStart || sp.m_eLocn == Segment::locnEnd)) {
        return true;
    }
    // Uses the stored parameter to spare the projection. With length 10, parameter 5 and tol 0.1,
    // both distances are 5, above 0.2, so the hit is not near an end.
    if (std::fabs(sp.m_dParam - sp.m_dLength) > 2.0 * tol && std::fabs(sp.m_dParam) > 2.0 * tol) {
        return false;
    }
    Segment line;
    m_pSegment->ToSegment(line);
    // The new parameter stays in the hit even when neither end is near and the result is false.
    // Here the end is tested before the start, so on a very short edge the end wins.
    sp.m_dParam = line.FindPtToLineProjection(p);
    if (tol > std::fabs(sp.m_dParam - sp.m_dLength)) {
        sp.m_eLocn = Segment::locnEnd;
        return true;
    }
    if (tol > std::fabs(sp.m_dParam)) {
        sp.m_eLocn = Segment::locnStart;
        return true;
    }
    return false;
}

} // namespace svgeom
