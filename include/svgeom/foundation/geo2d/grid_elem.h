#pragma once
/// `GridElem`, a grid of square cells over a rectangle of the plane. Cell (i, j) spans
/// [x0 + i·s, x0 + (i + 1)·s] × [y0 + j·s, y0 + (j + 1)·s] from the rectangle's lower corner
/// (x0, y0) with the cell size s; the cells together cover the whole rectangle.

#include "c2d_point.h"
#include "grid_rect_elem.h"
#include "range_r12d.h"

#include <vector>

namespace svgeom {

class GridElem
{
public:
    /// No cells.
    GridElem() = default;
    GridElem(const GridElem&) = default;
    GridElem& operator=(const GridElem&) = default;
    virtual ~GridElem() = default;

    /// Covers `range` with empty cells of side `cellSize`, at least one along each axis; no cells
    /// for an empty range or a size not above 0.
    void Init(const RangeR12D& range, double cellSize);
    const RangeR12D& GetRange() const { return m_range; }
    double GetBoxSize() const { return m_dBoxSize; }
    /// The number of cells along `axis` (0 or 1).
    int GetCount(int axis) const { return m_count[axis]; }

    /// The index along `axis` of the cell that holds the coordinate, clamped into the grid.
    int GetIndexSafe(int axis, double value) const;
    /// The linear index of the cell holding the point (x, y), −1 outside the range or without
    /// cells.
    virtual int GetIndex(const double* point) const;
    /// The cell holding the point, null where `GetIndex` is −1.
    GridRectElem* GetBox(const double* point);
    /// Cell (i, j); null out of the grid.
    GridRectElem* GetBox(int i, int j);
    C2DPoint GetRectCenter(int i, int j) const;
    /// Appends the cells that meet the rectangle.
    void ListCover(const RangeR12D& rect, std::vector<GridRectElem*>& cells);

    /// The point (x, y) lies in the closed range.
    bool InRange(const double* point) const;
    /// The point lies inside the range, farther than `margin` from its sides.
    bool InOpenRange(const double* point, double margin) const;

private:
    bool HasCells() const { return !m_cells.empty(); }

    RangeR12D m_range;
    double m_dBoxSize = 0.0;
    int m_count[2] = {0, 0};
    std::vector<GridRectElem> m_cells;
};

} // namespace svgeom
