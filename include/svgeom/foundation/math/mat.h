#pragma once
/// `Mat`: a dense table of doubles whose rows and columns count from 1. The revolution strip keeps
/// the sine and cosine of its slice angles in one, shared by all its elements.

#include <cstddef>
#include <vector>

namespace svgeom {

class Mat
{
public:
    /// An empty table: no rows, no columns.
    Mat() = default;
    /// A table of zeros.
    Mat(int rows, int cols);

    int GetRows() const { return m_nRows; }
    int GetCols() const { return m_nCols; }
    /// Changes the shape; values stay where both shapes have them, new entries are 0.
    void Resize(int rows, int cols);

    /// The entry at (row, col), both from 1; throws `std::out_of_range` outside the table.
    double& operator()(int row, int col) { return m_data[Index(row, col)]; }
    double operator()(int row, int col) const { return m_data[Index(row, col)]; }

private:
    std::size_t Index(int row, int col) const;

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<double> m_data;
};

} // namespace svgeom
