/*
 * Walks the vertices of an edge in either direction, over a position made of a cell and a vertex
 * index in it. Following and Preceding do the stepping and join tail to head on a closed edge.
 * Next and Prev return the current vertex, then move, and become invalid on reaching the stop,
 * which is fixed by StartAt. The cursor refers to the edge, so the edge must outlive it.
 */
#include "svgeom/sectiontypes/edged/edge_cursor.h"

#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/edged/edge.h"

namespace svgeom {

EdgeCursor::EdgeCursor(const CEdge& edge, EdgePosn stop) : m_edge(edge), m_stop(stop), m_bClosed(edge.IsClosed())
{
    // StopFor reads m_stop and m_bClosed, so both must be set before this call.
    Start();
}

void EdgeCursor::Start()
{
    StartAt(EdgePosn(m_edge.GetHeadPosition(), 0));
}

void EdgeCursor::StartAt(EdgePosn pos)
{
    m_pos = pos.m_pos ? pos : EdgePosn();
    m_effectiveStop = StopFor(m_pos);
}

EdgePosn EdgeCursor::StopFor(EdgePosn start) const
{
    // A closed edge without a stop ends where it started. Next compares only after moving, so the
    // start does not end the walk at once and one full turn is made.
    return m_bClosed && !m_stop.m_pos ? start : m_stop;
}

EdgeCell* EdgeCursor::CellAt(POSITION pos) const
{
    return pos ? m_edge.GetAt(pos) : nullptr;
}

EdgePosn EdgeCursor::Following(EdgePosn pos) const
{
    const EdgeCell* cell = CellAt(pos.m_pos);
    if (!cell) {
        return {};
    }
    // Index 0 is the cell's start and 1 to the inner count are its inner vertices. With two inner
    // vertices the walk goes 0, 1, 2, then index 0 of the next cell.
    if (pos.m_nIndex < cell->GetInnerCount()) {
        return {pos.m_pos, pos.m_nIndex + 1};
    }
    POSITION next = pos.m_pos;
    m_edge.GetNext(next);
    if (!next && m_bClosed) {
        next = m_edge.GetHeadPosition();
    }
    return next ? EdgePosn(next, 0) : EdgePosn();
}

EdgePosn EdgeCursor::Preceding(EdgePosn pos) const
{
    if (!pos.m_pos) {
        return {};
    }
    if (pos.m_nIndex > 0) {
        return {pos.m_pos, pos.m_nIndex - 1};
    }
    POSITION prev = pos.m_pos;
    m_edge.GetPrev(prev);
    if (!prev && m_bClosed) {
        prev = m_edge.GetTailPosition();
    }
    const EdgeCell* cell = CellAt(prev);
    return cell ? EdgePosn(prev, cell->GetInnerCount()) : EdgePosn();
}

Vertex* EdgeCursor::Next()
{
    if (!IsValid()) {
        return nullptr;
    }
    Vertex* vertex = CellAt(m_pos.m_pos)->GetVertex(m_pos.m_nIndex);
    m_pos = Following(m_pos);
    if (m_pos == m_effectiveStop) {
        m_pos = {};
    }
    return vertex;
}

Vertex* EdgeCursor::Prev()
{
    if (!IsValid()) {
        return nullptr;
    }
    Vertex* vertex = CellAt(m_pos.m_pos)->GetVertex(m_pos.m_nIndex);
    const bool followsStop = m_effectiveStop.m_pos && m_pos == Following(m_effectiveStop);
    m_pos = followsStop ? EdgePosn() : Preceding(m_pos);
    if (m_pos == m_effectiveStop) {
        m_pos = {};
    }
    return vertex;
}

void EdgeCursor::GetPoint(EdgePosn pos, SMat& point) const
{
    if (const EdgeCell* cell = CellAt(pos.m_pos)) {
        cell->GetPoint(pos.m_nIndex, point);
    }
}

// The segment runs to the following vertex even if that is the stop; the cursor does not move.
bool EdgeCursor::GetForwardSegment(Segment& segment) const
{
    if (!IsValid()) {
        return false;
    }
    SMat start;
    SMat end;
    GetPoint(m_pos, start);
    const EdgePosn following = Following(m_pos);
    if (following.m_pos) {
        GetPoint(following, end);
    } else {
        // Past the last inner vertex of an open edge the last segment ends at the edge's end.
        CellAt(m_pos.m_pos)->GetEndPoint(end);
    }
    segment.Set(start, end);
    return true;
}

int EdgeCursor::CountStepsTo(EdgePosn to) const
{
    // A second cursor does the walking, so this one stays put. If `to` is not met, the result is
    // the steps made until the walk ended.
    EdgeCursor walk(m_edge, m_stop);
    walk.StartAt(m_pos);
    int steps = 0;
    while (walk.IsValid() && walk.GetPosition() != to) {
        walk.Next();
        ++steps;
    }
    return steps;
}

} // namespace svgeom
