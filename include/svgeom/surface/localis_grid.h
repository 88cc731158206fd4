#pragma once
/// `Matr<T>`: a row-major matrix of grid elements, and `LocalisGrid<T>`: that matrix laid over the
/// unit square, rows along u and columns along v, which finds the cell of a parameter point and the
/// rectangle of a cell.

#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/range2d.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace svgeom {

template <typename T>
class Matr
{
public:
    virtual ~Matr() = default;

    /// False when the sizes are unchanged or the old array could be kept; true when a new array
    /// of empty elements was made.
    bool SetSize(int nx, int ny)
    {
        if (nx == m_nX && ny == m_nY) {
            return false;
        }
        const int count = std::max(nx, 0) * std::max(ny, 0);
        if (count > m_nCount) {
            m_pElements.reset();
        }
        m_nX = nx;
        m_nY = ny;
        if (m_pElements) {
            return false;
        }
        m_nCount = count;
        m_pElements = std::make_unique<T[]>(static_cast<std::size_t>(count));
        return true;
    }
    int GetRows() const { return m_nX; }
    int GetCols() const { return m_nY; }
    int GetCount() const { return m_nX * m_nY; }
    T& At(int i, int j) { return m_pElements[static_cast<std::size_t>(i * m_nY + j)]; }
    T& At(const NPair& cell) { return At(cell.i, cell.j); }
    T& ElementAt(int k) { return m_pElements[static_cast<std::size_t>(k)]; }

protected:
    std::unique_ptr<T[]> m_pElements;
    /// Elements the array holds.
    int m_nCount = 0;
    /// Rows, along the first parameter u.
    int m_nX = 0;
    /// Columns, along the second parameter v.
    int m_nY = 0;
};

template <typename T>
class LocalisGrid : public Matr<T>
{
public:
    /// Parameters this close to 1 fall in the last row or column.
    static constexpr double kEndTolerance = 1e-10;

    /// The rectangle of the cell.
    virtual void SetCellRange(Range2D& rect, const NPair& cell) const
    {
        const double hu = 1.0 / std::max(this->m_nX, 1);
        const double hv = 1.0 / std::max(this->m_nY, 1);
        rect = Range2D(cell.i * hu, cell.j * hv, cell.i * hu + hu, cell.j * hv + hv);
    }
    /// The cell of a parameter point.
    virtual void GetCellIndex(NPair& cell, const C2DPoint& uv) const
    {
        cell = NPair(Index(uv.X(), this->m_nX), Index(uv.Y(), this->m_nY));
    }
    /// 1 / min(nx, ny), or 1 without cells.
    double GetCellSizeFraction() const
    {
        const int n = std::min(this->m_nX, this->m_nY);
        return n > 0 ? 1.0 / n : 1.0;
    }

protected:
    /// The row (column) of a parameter among n; a value within a rounding error below a whole
    /// number counts as that number.
    static int Index(double t, int n)
    {
        if (std::abs(t - 1.0) < kEndTolerance) {
            return n - 1;
        }
        return std::clamp(zStickyFloor(n * t, kEndTolerance), 0, std::max(n - 1, 0));
    }
};

} // namespace svgeom
