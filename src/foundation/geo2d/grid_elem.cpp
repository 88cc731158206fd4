#include "svgeom/foundation/geo2d/grid_elem.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

void GridElem::Init(const RangeR12D& range, double cellSize)
{
    m_range = range;
    m_dBoxSize = cellSize;
    m_cells.clear();
    m_count[0] = m_count[1] = 0;
    if (range.IsEmpty() || !(cellSize > 0.0)) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const double cells = std::ceil(range.GetRange(axis).GetLength() / cellSize);
        m_count[axis] = std::max(1, static_cast<int>(cells));
    }
    m_cells.resize(static_cast<std::size_t>(m_count[0]) * static_cast<std::size_t>(m_count[1]));
}

int GridElem::GetIndexSafe(int axis, double value) const
{
    if (!HasCells()) {
        return 0;
    }
    const double offset = std::floor((value - m_range.GetRange(axis).GetMin()) / m_dBoxSize);
    return static_cast<int>(std::clamp(offset, 0.0, static_cast<double>(m_count[axis] - 1)));
}

int GridElem::GetIndex(const double* point) const
{
    if (!HasCells() || !InRange(point)) {
        return -1;
    }
    return GetIndexSafe(0, point[0]) * m_count[1] + GetIndexSafe(1, point[1]);
}

GridRectElem* GridElem::GetBox(const double* point)
{
    const int index = GetIndex(point);
    return index < 0 ? nullptr : &m_cells[static_cast<std::size_t>(index)];
}

GridRectElem* GridElem::GetBox(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_count[0] || j >= m_count[1]) {
        return nullptr;
    }
    return &m_cells[static_cast<std::size_t>(i * m_count[1] + j)];
}

C2DPoint GridElem::GetRectCenter(int i, int j) const
{
    return C2DPoint(m_range.GetRange(0).GetMin() + (i + 0.5) * m_dBoxSize,
                    m_range.GetRange(1).GetMin() + (j + 0.5) * m_dBoxSize);
}

void GridElem::ListCover(const RangeR12D& rect, std::vector<GridRectElem*>& cells)
{
    RangeR1 spans[2] = {rect.GetRange(0), rect.GetRange(1)};
    if (!HasCells() || !spans[0].Intersect(m_range.GetRange(0)) || !spans[1].Intersect(m_range.GetRange(1))) {
        return;
    }
    for (int i = GetIndexSafe(0, spans[0].GetMin()); i <= GetIndexSafe(0, spans[0].GetMax()); ++i) {
        for (int j = GetIndexSafe(1, spans[1].GetMin()); j <= GetIndexSafe(1, spans[1].GetMax()); ++j) {
            cells.push_back(GetBox(i, j));
        }
    }
}

bool GridElem::InRange(const double* point) const
{
    return m_range.GetRange(0).In(point[0], 0.0) && m_range.GetRange(1).In(point[1], 0.0);
}

bool GridElem::InOpenRange(const double* point, double margin) const
{
    return m_range.IsInOpen(point[0], point[1], margin);
}

} // namespace svgeom
