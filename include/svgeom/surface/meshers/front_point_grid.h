#pragma once
/// `FrontPointGrid`: a uniform grid over a planar front's points, so that the points near a box
/// are found without visiting the whole front. Each point is kept in the cell that holds it; a
/// point outside the grid's range is kept in the border cell nearest to it, which a query of any
/// box beyond that border visits too. The grid also keeps an upper bound of the front's segment
/// lengths, so that a query for the segments that may touch a box can widen the box by it.

#include "svgeom/foundation/platform/plist.h"

#include <cstddef>
#include <vector>

namespace svgeom {

class FrontPointGrid
{
public:
    /// An empty grid over [x0, x1] × [y0, y1] with square cells of side at least `cell`, and no
    /// more cells than a front of `points` points needs.
    void Reset(double x0, double y0, double x1, double y1, double cell, int points);
    /// Forgets every point; the grid is not in use until the next `Reset`.
    void Clear();
    bool IsInUse() const { return m_bInUse; }

    void Add(POSITION pos, double x, double y);
    /// Forgets the point at pos, kept at (x, y).
    void Remove(POSITION pos, double x, double y);
    /// Raises the bound of the segment lengths to `length` when that is longer.
    void NoteSegment(double length);
    double GetLongestSegment() const { return m_dLongest; }

    /// Calls visit(pos) for every point whose cell meets [x0, x1] × [y0, y1]: at least every point
    /// inside the box. Stops and answers false as soon as visit does.
    template <typename Visit>
    bool VisitNear(double x0, double y0, double x1, double y1, Visit&& visit) const
    {
        const int i0 = Column(x0);
        const int i1 = Column(x1);
        const int j0 = Row(y0);
        const int j1 = Row(y1);
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                for (const POSITION pos : m_cells[Index(i, j)]) {
                    if (!visit(pos)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    int Column(double x) const;
    int Row(double y) const;
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j) * m_nColumns + i; }

    bool m_bInUse = false;
    double m_dX0 = 0.0;
    double m_dY0 = 0.0;
    double m_dCell = 1.0;
    int m_nColumns = 1;
    int m_nRows = 1;
    double m_dLongest = 0.0;
    std::vector<std::vector<POSITION>> m_cells;
};

} // namespace svgeom
