#pragma once
/// The cosines and sines of n equal steps round a full turn, angle 2πj/n for sample j.

#include <vector>

namespace svgeom {

class TableSinCos
{
public:
    TableSinCos() = default;

    /// Rebuilds the table for n samples; a count below 1 empties it.
    void Create(int n);
    int GetCount() const { return static_cast<int>(m_cos.size()); }
    double GetCos(int j) const { return m_cos[static_cast<std::size_t>(j)]; }
    double GetSin(int j) const { return m_sin[static_cast<std::size_t>(j)]; }

private:
    std::vector<double> m_cos;
    std::vector<double> m_sin;
};

} // namespace svgeom
