#pragma once
/// `MeshEdgeLocGrid`: the localisation grid of a mesher in grid mode. It keeps the front's runs per
/// coarse cell of the parameter square and, as the front advances, tells when two runs of one cell
/// come closer than the sampling distance: that pair of front positions (the collision pair) makes
/// the mesher split its front. Where the two long edges of the cell join at the start (end) of the
/// axial base, the first (last) row counts as one cell.

#include "mesh_edge_local.h"
#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/surface/localis_grid.h"

#include <cstddef>
#include <cstdint>

namespace svgeom {

class MeshEdge;

class MeshEdgeLocGrid : public LocalisGrid<MeshEdgeLocal>
{
public:
    /// A point within this fraction of a cell size from a cell's rectangle is near the cell.
    static constexpr double kNearFraction = 0.5;
    /// Tolerance of the inside test of a cell.
    static constexpr double kInsideTolerance = 1e-9;
    /// Parameters below (above) these count as near a joined start (end).
    static constexpr double kJoinedStartZone = 0.2;
    static constexpr double kJoinedEndZone = 0.8;

    MeshEdgeLocGrid() = default;
    ~MeshEdgeLocGrid() override = default;

    void SetCellRange(Range2D& rect, const NPair& cell) const override;
    void GetCellIndex(NPair& cell, const C2DPoint& uv) const override;

    // Set-up and flags.
    /// The owner of the grid and of every element.
    void Attach(MeshEdge* owner);
    MeshEdge* GetOwner() const { return m_pOwner; }
    /// Empties every element, deleting overflow boxes.
    void ClearCells();
    /// Unless keepRuns clears every anchor; clears the collision pair.
    void Reset(bool keepRuns);
    void SetCollision(POSITION a, POSITION b)
    {
        m_posCollisionA = a;
        m_posCollisionB = b;
    }
    POSITION GetCollisionA() const { return m_posCollisionA; }
    POSITION GetCollisionB() const { return m_posCollisionB; }
    bool HasCollision() const { return m_posCollisionA != nullptr && m_posCollisionB != nullptr; }
    void SetJoinedEdgesFlags(bool start, bool end)
    {
        m_btStartJoined = start ? 1 : 0;
        m_btEndJoined = end ? 1 : 0;
    }
    bool IsJoined(bool start) const { return (start ? m_btStartJoined : m_btEndJoined) != 0; }

    // Queries.
    MeshEdgeLocal& LocateCell(const C2DPoint& uv, NPair& cell);
    MeshEdgeLocal& LocateCell(POSITION pos, MeshEdgeLocalBox& box);
    bool IsSameCell(POSITION pos, const C2DPoint& uv) const;
    bool IsSameCell(POSITION pos1, POSITION pos2) const;
    bool IsNearJoinedEnd(const C2DPoint& uv) const;
    bool IsNearJoinedEnd(POSITION pos) const;
    /// The 2D distance from uv to the cell's rectangle; inside, when asked for, whether uv lies in
    /// the half-open cell.
    double CellDistance(const C2DPoint& uv, const NPair& cell, bool* inside, double* nearest) const;

    // Maintenance during a run.
    void AddPoint(POSITION pos);
    /// Before pos leaves the front: every run of its cell that pos anchors takes another inside
    /// point of its run as anchor, or none.
    void RemovePoint(POSITION pos);
    void ClearCellAt(POSITION pos);
    void ReplacePoint(POSITION pos, POSITION newPos);
    void MovePoint(POSITION pos, const C2DPoint& uv);
    void UpdateSegmentStep(POSITION pos);

private:
    // Runs: chains of consecutive front points near a cell, known by an anchor inside it.
    bool IsNear(POSITION pos, const NPair& cell) const;
    bool IsNear(const C2DPoint& uv, const NPair& cell) const;
    bool IsInside(POSITION pos, const NPair& cell) const;
    bool IsInCell(POSITION pos, const NPair& cell) const;
    /// pos is the anchor or lies on its run (walked backwards, then forwards, each walk ending after
    /// the first point that is not near); unless any, pos counts only when it is inside the cell.
    bool InRun(POSITION anchor, POSITION pos, const NPair& cell, bool any) const;
    /// One step of a walk along the anchor's run: true when it reaches pos; walk becomes null when
    /// the walk ends (back at the anchor, or on a point that is not near the cell).
    bool StepInRun(POSITION& walk, bool forward, POSITION anchor, POSITION pos, const NPair& cell) const;
    POSITION WalkRun(POSITION pos, bool forward, const NPair& cell) const;
    POSITION FindAnchor(POSITION pos, const NPair& cell) const;
    /// The first and last inside points of the anchor's run.
    void GetRunEnds(POSITION anchor, const NPair& cell, POSITION& first, POSITION& last) const;
    /// The parameter strip of the run from its first to its last inside point, one point further
    /// at each end when extended.
    void GetRunStrip(POSITION anchor, const NPair& cell, bool extended, MLineStrip& strip) const;
    /// The run of the overflow box that holds pos (any of its points, or only inside ones).
    MeshEdgeLocalEx* FindRun(MeshEdgeLocalBoxEx& box, POSITION pos, bool any) const;
    void Insert(MeshEdgeLocal& element, const NPair& cell, POSITION pos);
    /// Turns a single-mode element into an overflow box whose run 0 is the element's run.
    void MakeOverflow(MeshEdgeLocal& element, const NPair& cell) const;
    /// A new run of the element, turning it into an overflow box when it has one run only.
    bool AddRun(MeshEdgeLocal& element, const NPair& cell, POSITION pos, bool check);
    void MergeRuns(MeshEdgeLocalBoxEx& box) const;
    bool CheckDistance(MeshEdgeLocalBoxEx& box, std::size_t k, POSITION pos);
    void PullBack(POSITION pos, POSITION anchor, const NPair& cell);
    /// Drops runs without anchor; an element without runs returns to single mode.
    void Compact(MeshEdgeLocal& element) const;
    /// The anchor of pos's run in the element, or null.
    POSITION* RunAnchor(MeshEdgeLocal& element, POSITION pos, bool any) const;
    void MoveInCell(const NPair& cell, POSITION pos, const C2DPoint& uv, bool any);
    void SegmentInCell(const NPair& cell, POSITION pos, POSITION p, bool any);
    void CutRun(MeshEdgeLocal& element, const NPair& cell, POSITION* anchor, POSITION pos, POSITION a, POSITION b);
    NPair CellOf(POSITION pos) const;
    void UpdateNeighbourAtJoinedEnd(POSITION pos, const C2DPoint& uv, POSITION via, bool segment);

    POSITION m_posCollisionA = nullptr;
    POSITION m_posCollisionB = nullptr;
    MeshEdge* m_pOwner = nullptr;
    std::uint8_t m_btStartJoined = 0;
    std::uint8_t m_btEndJoined = 0;
};

} // namespace svgeom
