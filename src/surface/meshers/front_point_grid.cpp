#include "svgeom/surface/meshers/front_point_grid.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// The most cells along one axis: a finer sampling than this takes longer cells. A front of n
/// points gets at most 2√n of them, and never fewer than `kMinCellsPerAxis`.
constexpr int kMaxCellsPerAxis = 1024;
constexpr int kMinCellsPerAxis = 16;

} // namespace

void FrontPointGrid::Reset(double x0, double y0, double x1, double y1, double cell, int points)
{
    const double extent = std::max(x1 - x0, y1 - y0);
    const double perAxis = std::clamp(std::ceil(2.0 * std::sqrt(std::max(points, 0))),
                                      static_cast<double>(kMinCellsPerAxis), static_cast<double>(kMaxCellsPerAxis));
    m_dCell = std::max(cell, extent / perAxis);
    if (!(m_dCell > 0.0) || !std::isfinite(m_dCell)) {
        m_dCell = 1.0;
    }
    m_dX0 = x0;
    m_dY0 = y0;
    m_nColumns = std::clamp(static_cast<int>((x1 - x0) / m_dCell) + 1, 1, kMaxCellsPerAxis + 1);
    m_nRows = std::clamp(static_cast<int>((y1 - y0) / m_dCell) + 1, 1, kMaxCellsPerAxis + 1);
    for (std::vector<POSITION>& points : m_cells) {
        points.clear();
    }
    m_cells.resize(static_cast<std::size_t>(m_nColumns) * static_cast<std::size_t>(m_nRows));
    m_dLongest = 0.0;
    m_bInUse = true;
}

void FrontPointGrid::Clear()
{
    m_cells.clear();
    m_dLongest = 0.0;
    m_bInUse = false;
}

int FrontPointGrid::Column(double x) const
{
    const double i = std::floor((x - m_dX0) / m_dCell);
    // A coordinate that is not a number falls into the first column, which every query reaches
    // only when it reaches that column: such a front is refused by the steps' own tests first.
    return i >= 0.0 ? static_cast<int>(std::min(i, static_cast<double>(m_nColumns - 1))) : 0;
}

int FrontPointGrid::Row(double y) const
{
    const double j = std::floor((y - m_dY0) / m_dCell);
    return j >= 0.0 ? static_cast<int>(std::min(j, static_cast<double>(m_nRows - 1))) : 0;
}

void FrontPointGrid::Add(POSITION pos, double x, double y)
{
    m_cells[Index(Column(x), Row(y))].push_back(pos);
}

void FrontPointGrid::Remove(POSITION pos, double x, double y)
{
    std::vector<POSITION>& points = m_cells[Index(Column(x), Row(y))];
    const auto at = std::find(points.begin(), points.end(), pos);
    if (at != points.end()) {
        *at = points.back();
        points.pop_back();
    }
}

void FrontPointGrid::NoteSegment(double length)
{
    m_dLongest = std::max(m_dLongest, length);
}

} // namespace svgeom
