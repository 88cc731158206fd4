#pragma once
/// A pair of integers: a cell index on a 2D grid, or a slot and a side.

#include <algorithm>
#include <cstdlib>

namespace svgeom {

struct NPair
{
    int i = 0;
    int j = 0;

    constexpr NPair() = default;
    constexpr NPair(int first, int second) : i(first), j(second) {}

    /// The grid distance in which diagonal neighbours are 1 apart: the larger index difference.
    int DistM(const NPair& other) const { return std::max(std::abs(i - other.i), std::abs(j - other.j)); }
    friend constexpr bool operator==(const NPair&, const NPair&) = default;
};

} // namespace svgeom
