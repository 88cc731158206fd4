/*
 * Places directions, points and other edges relative to this edge and its two triangles. The 3D
 * cases are reduced to a plane across the edge: a local frame is set up with its third axis along
 * the edge, the two triangles become the arms of a 2D corner, and the query is projected into it.
 * A border edge has no such corner, so its location queries go to its one triangle layer. Slot
 * numbers 0 and 1 identify the triangles in the results.
 */
#include "svgeom/foundation/geo2d/arcs/corner2d.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

namespace {
constexpr double kTol = VertexSegmentBase::kTolerance;
constexpr int kNormalAxis = 1;
constexpr int kEdgeAxis = 2;
constexpr int kCompletedAxis = 0;
/// The cross-section corner runs counter-clockwise; its 2D line owns its ends.
constexpr int kCounterClockwise = 1;

/// Origin at end, third axis along dir, second along n when given, first completed.
void SetEdgeFrame(MFrame& f, const SMat& origin, SMat dir, const SMat* n)
{
    f.SetOrigin(origin);
    dir.Normalize(kTol);
    f.SetAxis(kEdgeAxis, dir);
    if (n) {
        f.SetAxis(kNormalAxis, *n);
        // The first axis can be completed only once the other two are set; without a normal it is
        // left alone and the frame is fixed just by origin and edge direction.
        f.Init(kCompletedAxis, true);
    }
}
} // namespace

// Takes the normal of the first occupied slot, so on an internal edge the second axis is slot 0's
// face normal. The proxy cross-section relies on that.
void VertexSegment::GetFrame(MFrame& f) const
{
    SMat n;
    const int i = FindSimplex();
    const bool hasNormal = i >= 0 && GetFaceNormal(static_cast<BYTE>(i), n);
    SetEdgeFrame(f, m_pBase->GetP()->GetPoint(), GetEdgeVector(), hasNormal ? &n : nullptr);
}

// Frame as seen from one triangle: 0 gives origin P, direction P to Q and slot 0's normal; 1 gives
// origin Q, the opposite direction and slot 1's normal. Any other value acts as 0 without a
// normal.
void VertexSegment::GetFrame2(MFrame& f, BYTE end) const
{
    SMat n;
    const bool hasNormal = end < 2 && GetFaceNormal(end, n);
    const SMat dir = end == 1 ? -GetEdgeVector() : GetEdgeVector();
    const Vertex* origin = end == 1 ? m_pBase->GetQ() : m_pBase->GetP();
    SetEdgeFrame(f, origin->GetPoint(), dir, hasNormal ? &n : nullptr);
}

void VertexSegment::GetProxyCrossection(Corner2D& c) const
{
    if (!IsInternal()) {
        return;
    }
    MFrame f;
    GetFrame(f);
    GetProxyCrossection(c, f);
}

// Needs a frame from GetFrame. The corner is left unchanged when slot 1 has no layer or no apex.
void VertexSegment::GetProxyCrossection(Corner2D& c, const MFrame& f) const
{
    SMat apex;
    if (!SimplEx(1) || !GetApex(1, apex)) {
        return;
    }
    f.ToLocal(apex);
    // Point 0 is slot 1's apex seen along the edge, so its third coordinate is dropped. Point 1 is
    // the edge itself, and point 2 lies on the first axis, which stands for slot 0's triangle
    // because the second axis is its normal.
    c.SetPoint(0, apex[0], apex[1]);
    c.SetPoint(1, 0.0, 0.0);
    c.SetPoint(2, 1.0, 0.0);
}

Plane::ESegmLocn VertexSegment::GetSegmentLocation(const VertexSegmentBase* e, BYTE* pSlot) const
{
    if (!e) {
        return Plane::segmUndefined;
    }
    if (pSlot) {
        *pSlot = kNoSlot;
    }
    // Just the direction is compared, so any edge parallel to this one is reported as in front,
    // with no slot chosen.
    if (m_pBase->IsCollinear(e)) {
        return Plane::segmFront;
    }
    if (!IsInternal()) {
        const int s = FindSimplex();
        if (pSlot) {
            *pSlot = static_cast<BYTE>(s);
        }
        SimplexEx* layer = s < 0 ? nullptr : SimplEx(static_cast<BYTE>(s));
        return layer ? layer->GetSegmentLocation(const_cast<VertexSegmentBase*>(e)) : Plane::segmUndefined;
    }
    Corner2D corner(kCounterClockwise);
    MFrame f;
    GetFrame(f);
    GetProxyCrossection(corner, f);
    // The line must come with its own end points, since GetProjection fills existing ends and
    // creates none.
    CMLine line(eLineCreateOwnedEnds);
    e->GetProjection(f, line);
    int side = 0;
    const int location = corner.GetSegmentLocation(line, &side, nullptr);
    // Corner sides and slots are numbered in opposite order: side 0 joins slot 1's apex to the
    // edge and maps to slot 1, side 1 maps to slot 0. Any higher side leaves kNoSlot.
    if (pSlot && side < 2) {
        *pSlot = static_cast<BYTE>(1 - side);
    }
    return Plane::ToPlaneLocation(location);
}

// Same reduction as for an edge, with a single projected point tested against the corner.
Plane::ELocn VertexSegment::GetVertexLocation(const Vertex* v) const
{
    if (!v) {
        return Plane::locnUndefined;
    }
    if (!IsInternal()) {
        const int s = FindSimplex();
        SimplexEx* layer = s < 0 ? nullptr : SimplEx(static_cast<BYTE>(s));
        return layer ? layer->GetVertexLocation(const_cast<Vertex*>(v)) : Plane::locnUndefined;
    }
    Corner2D corner(kCounterClockwise);
    MFrame f;
    GetFrame(f);
    GetProxyCrossection(corner, f);
    C2DPoint p;
    f.Project(v->GetPoint(), p);
    return Triangle3D::To3DLocn(corner.GetPointLocation(p, 0));
}

Lineal::ELocation VertexSegment::GetPointLocn(const SMat& a, const SMat& b) const
{
    Segment seg;
    ToSegment(seg);
    return seg.GetPointLocn(a, b);
}

// Unfolds a point about the edge into the plane of the other slot's triangle. The foot on the edge
// line and the distance to it are kept: a point 2 units from the line ends up 2 units from the
// same foot.
void VertexSegment::GetPointFlattened(BYTE slot, const SMat& in, SMat& out) const
{
    if (slot > 1) {
        return;
    }
    Lineal line;
    m_pBase->ToLine(line);
    const double d = line.Dist(in, &out);
    // On the edge line itself there is nothing to rotate, so the point passes through unchanged.
    if (d < kTol) {
        out = in;
        return;
    }
    const BYTE other = static_cast<BYTE>(1 - slot);
    SMat n;
    GetFaceNormal(other, n);
    SMat w;
    w.CrossProdNormalized(GetEdgeVector(), n);
    // The cross product follows the edge's direction, so it is flipped for a triangle that runs
    // the other way; w then bears the same relation to the triangle in either slot.
    if (IsReverse(other)) {
        w = -w;
    }
    out += w * d;
}

BYTE VertexSegment::FindSideInDirection(const SMat& dir) const
{
    SMat e = GetEdgeVector();
    if (dir.IsCollinear(e, kTol)) {
        // A parallel direction lies on neither side, so the answer is along or against the edge
        // rather than a slot.
        return dir.Prod(e) > kTol ? kAlongEdge : kAgainstEdge;
    }
    for (BYTE i = 0; i < 2; ++i) {
        SMat n;
        if (!GetFaceNormal(i, n)) {
            continue;
        }
        // The edge is turned to match slot 1's direction of travel, so the orientation result
        // reads the same way for both slots.
        if (i == 1) {
            e = -e;
        }
        const int o = SMat::GetOrient(e, dir, n);
        // -1 counts as no answer and lets the next slot try. 1 selects the slot being tested and
        // any other value the opposite one, so a 0 found while testing slot 1 returns slot 0.
        if (o == -1) {
            continue;
        }
        return o == 1 ? i : static_cast<BYTE>(1 - i);
    }
    return kUndecided;
}

// Picks a triangle by comparing, about the face normal, the side of the edge that dir leads to
// with the side holding the known triangle. On a border edge the chosen slot may be empty, which
// gives null.
SimplexEx* VertexSegment::GetNextTriangle(bool bAcross, const SMat& dir) const
{
    BYTE slot = m_pSimpl[0] ? 0 : 1;
    SimplexEx* s = SimplEx(slot);
    if (!s) {
        return nullptr;
    }
    const SMat e = GetEdgeVector();
    const Vertex* third = m_pBase->GetThirdVertex(s->GetSimplex());
    SMat n;
    s->GetFaceNormal(n);
    SMat c;
    c.CrossProd(dir, n);
    const int o1 = e.GetOrientation(n, c);
    const int o2 = third ? e.GetOrientation(n, third->GetPoint() - m_pBase->GetP()->GetPoint()) : 0;
    // dir turns away from s's triangle.
    if (o1 * o2 < 0) {
        slot = static_cast<BYTE>(1 - slot);
    }
    // Without bAcross the choice is inverted. Starting at slot 0 with o1 = 1 and o2 = -1, the slot
    // becomes 1 and here goes back to 0.
    if (!bAcross) {
        slot = static_cast<BYTE>(1 - slot);
    }
    return SimplEx(slot);
}

} // namespace svgeom
