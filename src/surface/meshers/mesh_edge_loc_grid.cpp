// The localisation grid: its cells over the parameter square, joined rows, set-up and queries.

#include "svgeom/surface/meshers/mesh_edge_loc_grid.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;

/// The distance from uv to the rectangle; zero inside.
double RectDistance(const C2DPoint& uv, const Range2D& rect)
{
    // At most one of the differences is positive, and only outside the range: for 0.2 to 0.4 and x
    // = 0.5 the gap is 0.1, for x = 0.3 it is 0.
    const auto gap = [](double x, const RangeR1& r) { return std::max({r.GetMin() - x, x - r.GetMax(), 0.0}); };
    return std::hypot(gap(uv.X(), rect.GetRange(0)), gap(uv.Y(), rect.GetRange(1)));
}

} // namespace

void MeshEdgeLocGrid::GetCellIndex(NPair& cell, const C2DPoint& uv) const
{
    const double h = 1.0 / std::max(m_nX, 1);
    const double u = uv.X();
    // With a single row h is 1, so u = 1 fails the first test and needs its own.
    if (IsJoined(true) && (u < h || (m_nX == 1 && std::abs(u - 1.0) < kTolerance))) {
        cell = NPair(0, 0);
        return;
    }
    if (IsJoined(false) && u > 1.0 - h - kTolerance) {
        cell = NPair(m_nX - 1, 0);
        return;
    }
    LocalisGrid::GetCellIndex(cell, uv);
}

// Must agree with GetCellIndex: a joined cell spans v from 0 to 1, so the distances measured to it
// cover the whole row.
void MeshEdgeLocGrid::SetCellRange(Range2D& rect, const NPair& cell) const
{
    const double h = 1.0 / std::max(m_nX, 1);
    if ((cell.i == 0 && IsJoined(true)) || (cell.i == m_nX - 1 && IsJoined(false))) {
        rect = Range2D(cell.i * h, 0.0, cell.i * h + h, 1.0);
        return;
    }
    LocalisGrid::SetCellRange(rect, cell);
}

void MeshEdgeLocGrid::Attach(MeshEdge* owner)
{
    m_pOwner = owner;
    for (int k = 0; k < GetCount(); ++k) {
        MeshEdgeLocal& element = ElementAt(k);
        // An overflow element keeps its null owner, by which its destructor knows that it owns the
        // box; the box takes the owner instead.
        if (element.IsOverflow()) {
            element.m_pBox->m_pOwner = owner;
        } else {
            element.m_pOwner = owner;
        }
    }
}

void MeshEdgeLocGrid::ClearCells()
{
    for (int k = 0; k < GetCount(); ++k) {
        ElementAt(k).Clear();
    }
}

// Resets anchors only. Overflow boxes are released by Clear, which is why the set-up calls
// ClearCells first.
void MeshEdgeLocGrid::Reset(bool keepRuns)
{
    if (!keepRuns) {
        for (int k = 0; k < GetCount(); ++k) {
            ElementAt(k).m_posAnchor = nullptr;
        }
    }
    SetCollision(nullptr, nullptr);
}

MeshEdgeLocal& MeshEdgeLocGrid::LocateCell(const C2DPoint& uv, NPair& cell)
{
    GetCellIndex(cell, uv);
    return At(cell);
}

MeshEdgeLocal& MeshEdgeLocGrid::LocateCell(POSITION pos, MeshEdgeLocalBox& box)
{
    NPair cell;
    MeshEdgeLocal& element = LocateCell(m_pOwner->GetAt(pos)->Par(), cell);
    // The box is a copy; changes to it reach the grid only through WriteBack.
    box.Fill(element, cell);
    return element;
}

// Reads the parameters that the point has now, so a step that needs the old cell must ask before
// it moves the point.
NPair MeshEdgeLocGrid::CellOf(POSITION pos) const
{
    NPair cell;
    GetCellIndex(cell, m_pOwner->GetAt(pos)->Par());
    return cell;
}

bool MeshEdgeLocGrid::IsSameCell(POSITION pos, const C2DPoint& uv) const
{
    NPair other;
    GetCellIndex(other, uv);
    return CellOf(pos) == other;
}

bool MeshEdgeLocGrid::IsSameCell(POSITION pos1, POSITION pos2) const
{
    return IsSameCell(pos1, m_pOwner->GetAt(pos2)->Par());
}

bool MeshEdgeLocGrid::IsNearJoinedEnd(const C2DPoint& uv) const
{
    if (m_nX < 1) {
        return false;
    }
    return (uv.X() < kJoinedStartZone && IsJoined(true)) || (uv.X() > kJoinedEndZone && IsJoined(false));
}

bool MeshEdgeLocGrid::IsNearJoinedEnd(POSITION pos) const
{
    return IsNearJoinedEnd(m_pOwner->GetAt(pos)->Par());
}

double MeshEdgeLocGrid::CellDistance(const C2DPoint& uv, const NPair& cell, bool* inside, double* nearest) const
{
    Range2D rect;
    SetCellRange(rect, cell);
    const double d = RectDistance(uv, rect);
    if (nearest != nullptr) {
        *nearest = d;
    }
    if (inside != nullptr) {
        const double hu = 1.0 / std::max(m_nX, 1);
        const double hv = 1.0 / std::max(m_nY, 1);
        // A border shared by two cells belongs to the upper one. With m_nX = 4, row 1 ends at 0.5,
        // and a u above 0.5 - kInsideTolerance is not inside it. The last cell has no upper
        // neighbour and keeps its border.
        const bool onUpperU = cell.i < m_nX - 1 && uv.X() > (cell.i + 1) * hu - kInsideTolerance;
        const bool onUpperV = cell.j < m_nY - 1 && uv.Y() > (cell.j + 1) * hv - kInsideTolerance;
        *inside = d <= kInsideTolerance && !onUpperU && !onUpperV;
        // A joined cell has j = 0 but spans all of v, so the test on the upper v border wrongly
        // shuts out its greater part. With m_nY = 5, v = 0.6 lies above 0.2 and is admitted again
        // here by its u alone.
        const bool joinedRow = (cell.i == 0 && IsJoined(true)) || (cell.i == m_nX - 1 && IsJoined(false));
        if (joinedRow && d < kTolerance) {
            const double u = uv.X();
            *inside = *inside || (cell.i == 0 && (u < hu || (m_nX == 1 && std::abs(u - 1.0) < kTolerance))) ||
                      (cell.i == m_nX - 1 && u > (m_nX - 1) * hu - kTolerance);
        }
    }
    return d;
}

void MeshEdge::InitLocalisationGrid()
{
    if (!IsGridMode()) {
        return;
    }
    CLnLine* patch = GetGeometry();
    RangeR1 axial;
    patch->GetRange(axial);
    Range2D plane;
    patch->GetRange(plane);
    const int coarsening = std::max(1, static_cast<int>(nglLocGridCoarsening));
    const auto count = [this, coarsening](double length) {
        // A length of 10 with a sampling distance of 0.3 gives 33 steps, and a coarsening of 4
        // makes 8 cells of them. Short lengths still give one cell.
        return std::max(1, static_cast<int>(std::trunc(length / m_dSampler)) / coarsening);
    };
    const int nx = count(axial.GetMax() - axial.GetMin());
    const int ny = count(plane.GetDiagLength());
    // The cells are cleared before the size changes, while the old elements and their boxes can
    // still be reached.
    m_grid.ClearCells();
    if (!m_grid.SetSize(nx, ny)) {
        m_grid.Reset(false);
    }
    // With fewer than two cells in a direction, grid mode is switched off for this front.
    if (nx < 2 || ny < 2) {
        m_btGridMode = 0;
        return;
    }
    // The owner must be set before the first AddPoint, which reads the front through it.
    m_grid.Attach(this);
    for (POSITION pos = GetHeadPosition(); pos != nullptr; GetNext(pos)) {
        m_grid.AddPoint(pos);
    }
}

} // namespace svgeom
