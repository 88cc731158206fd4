/*
 * Keeps a table of doubles row after row in one vector, while callers name entries by row and
 * column counted from 1. The constructor leaves all sizing to Resize, which builds a zero-filled
 * buffer and carries over the block common to both sizes.
 */
#include "svgeom/foundation/math/mat.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace svgeom {

Mat::Mat(int rows, int cols)
{
    Resize(rows, cols);
}

void Mat::Resize(int rows, int cols)
{
    if (rows < 0 || cols < 0) {
        throw std::out_of_range("a table cannot have a negative size");
    }
    std::vector<double> data(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0);
    const int keepRows = std::min(rows, m_nRows);
    const int keepCols = std::min(cols, m_nCols);
    for (int r = 0; r < keepRows; ++r) {
        for (int c = 0; c < keepCols; ++c) {
            // The two strides differ when the column count changes, so entries are copied one by
            // one.
            data[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                m_data[static_cast<std::size_t>(r) * static_cast<std::size_t>(m_nCols) + static_cast<std::size_t>(c)];
        }
    }
    // The members change only once the new buffer is filled, so a failed allocation leaves the
    // table as it was.
    m_data = std::move(data);
    m_nRows = rows;
    m_nCols = cols;
}

std::size_t Mat::Index(int row, int col) const
{
    if (row < 1 || row > m_nRows || col < 1 || col > m_nCols) {
        throw std::out_of_range("table entry outside the table");
    }
    // With 4 columns, row 2 and column 3 give 1 * 4 + 2 = 6.
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_nCols) + static_cast<std::size_t>(col - 1);
}

} // namespace svgeom
