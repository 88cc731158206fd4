#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/edge_cursor.h"
#include "svgeom/surface/cells/cell1d.h"

namespace svgeom {

// Fitting a piece of one section's edge onto another section's edge, and the segment search
// that it is built on.

bool CEdge::FindSegment(const SMat& point, EdgePosn& pos, Segment* segment, EdgePosn* after) const
{
    EdgeCursor walk(*this, pos);
    walk.StartAt(pos);
    Segment near;
    bool found = false;
    while (walk.IsValid()) {
        walk.GetForwardSegment(near);
        if (near.Dist(point) < oglEdgeToler) {
            found = true;
            break;
        }
        walk.Next();
    }
    if (!found) {
        return false;
    }
    EdgePosn first = walk.GetPosition();
    if (near.GetLocation(point, kLocationTol) == Segment::locnEnd) {
        // The point is where the next segment starts: that one is the match.
        const EdgePosn next = walk.Following(first);
        if (next.m_pos) {
            first = next;
            walk.StartAt(first);
            walk.GetForwardSegment(near);
        }
    }
    pos = first;
    if (after) {
        const EdgePosn second = walk.Following(first);
        *after = second.m_pos ? walk.Following(second) : EdgePosn();
    }
    if (segment) {
        *segment = near;
    }
    return true;
}

namespace {

/// Projects `point` onto `segment`; whether the projection is the segment's start.
bool ProjectOnto(const Segment& segment, SMat& point)
{
    SMat nearest;
    segment.Dist(point, &nearest);
    point = nearest;
    return segment.GetLocation(point, CEdge::kLocationTol) == Segment::locnStart;
}

} // namespace

bool CEdge::FitCell(EdgeCell* cell, EdgePosn from)
{
    Cell1D* line = cell ? cell->GetCell1D() : nullptr;
    if (!line || line->GetLengthLinear(/*bStore=*/false) < oglEdgeToler) {
        return cell ? cell->ResetBlend() : false;
    }
    if (!from.m_pos) {
        from = EdgePosn(GetHeadPosition(), 0);
    }
    Segment segment;
    SMat end;
    cell->GetEndPoint(end);
    EdgePosn endPos = from;
    if (!FindSegment(end, endPos, &segment)) {
        return cell->ResetBlend();
    }
    ProjectOnto(segment, end);
    cell->SetEndPoint(end);
    cell->SetPartner(this, GetIndex(GetAt(endPos.m_pos)), endPos.m_nIndex);

    SMat start;
    cell->GetPoint(0, start);
    EdgePosn startPos = endPos;
    EdgePosn afterStart;
    if (!FindSegment(start, startPos, &segment, &afterStart)) {
        return cell->ResetBlend();
    }
    const bool startOnVertex = ProjectOnto(segment, start);
    cell->SetStartPoint(0, start);
    if (startPos != endPos) {
        CopyInnerVertices(*cell, endPos, startPos, afterStart, startOnVertex);
    }
    KeepFittedPoints(*line);
    cell->HoldLine();
    cell->SetModifiedFlag(true);
    SetShared(true);
    return true;
}

void CEdge::KeepFittedPoints(Cell1D& line)
{
    // The line now carries this edge's points: it counts as sampled, with its length measured, so
    // that the next meshing of its cell uses the points instead of sampling the side again.
    line.Create(line.GetSize());
    line.SetLength(line.CalcLengthEstimation());
}

void CEdge::CopyInnerVertices(EdgeCell& cell, EdgePosn endPos, EdgePosn startPos, EdgePosn afterStart,
                              bool startOnVertex) const
{
    EdgeCursor walk(*this);
    walk.StartAt(endPos);
    int count = walk.CountStepsTo(startPos);
    if (startOnVertex) {
        --count;
    }
    if (count <= 0) {
        return;
    }
    cell.GetCell1D()->Create(count);
    // The piece runs against this edge: the vertex after its end comes first, into the last slot.
    EdgeCursor copy(*this, afterStart);
    copy.StartAt(endPos);
    copy.Next();
    SMat point;
    for (int inner = count - 1; inner >= 0 && copy.IsValid(); --inner) {
        copy.GetPoint(copy.GetPosition(), point);
        cell.SetInnerPoint(inner, point);
        copy.Next();
    }
}

} // namespace svgeom
