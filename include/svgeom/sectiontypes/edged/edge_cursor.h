#pragma once
/// `EdgeCursor`: a walk over the vertices of a section edge, forward or backward, that ends at a
/// stop position. A closed edge is walked cyclically; there a null stop means one full turn from
/// where the walk starts, so that every walk ends.

#include "edge_posn.h"

namespace svgeom {

class CEdge;
class EdgeCell;
class Segment;
class SMat;
class Vertex;

class EdgeCursor
{
public:
    /// A walk over `edge` that ends at `stop` (the null position: at the edge's end).
    explicit EdgeCursor(const CEdge& edge, EdgePosn stop = {});

    /// Starts at the first piece's vertex 0.
    void Start();
    /// Starts at `pos`.
    void StartAt(EdgePosn pos);
    const EdgePosn& GetPosition() const { return m_pos; }
    /// The walk has not ended.
    bool IsValid() const { return m_pos.IsValid(); }

    /// The vertex at the position; then moves forward.
    Vertex* Next();
    /// The vertex at the position; then moves backward.
    Vertex* Prev();

    /// The global point of the vertex at `pos`.
    void GetPoint(EdgePosn pos, SMat& point) const;
    /// The segment from the position's point to the following one; false when the walk has ended.
    bool GetForwardSegment(Segment& segment) const;
    /// The forward steps from the position until the walk reaches `to` or ends.
    int CountStepsTo(EdgePosn to) const;

    /// The position that follows `pos` on the edge, ignoring the stop; null past an open edge's end.
    EdgePosn Following(EdgePosn pos) const;
    /// The position before `pos`, ignoring the stop; null before an open edge's start.
    EdgePosn Preceding(EdgePosn pos) const;

private:
    EdgeCell* CellAt(POSITION pos) const;
    /// The stop that ends a walk from `start`.
    EdgePosn StopFor(EdgePosn start) const;
    void Advance();

    const CEdge& m_edge;
    EdgePosn m_stop;
    EdgePosn m_effectiveStop;
    EdgePosn m_pos;
    bool m_bClosed;
};

} // namespace svgeom
