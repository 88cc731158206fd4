#pragma once
/// A set of intervals: the ranges within which an element's coordinates may move.

#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <vector>

namespace svgeom {

/// The limit of a range that nothing bounds.
inline constexpr double kRangeUnbounded = 1e307;

/// Sets `range` to (−1e307, 1e307), which every value lies in.
inline void SetUnbounded(RangeR1& range)
{
    range.Set(-kRangeUnbounded, kRangeUnbounded);
}

class RangeMulti
{
public:
    RangeMulti() = default;
    virtual ~RangeMulti() = default;
    RangeMulti(const RangeMulti&) = default;
    RangeMulti& operator=(const RangeMulti&) = default;

    /// Holds no ranges again.
    virtual void Reset() { m_ranges.clear(); }
    /// Holds n ranges, the new ones empty.
    void SetSize(int n);
    int GetSize() const { return static_cast<int>(m_ranges.size()); }
    RangeR1& operator[](int i) { return m_ranges[static_cast<std::size_t>(i)]; }
    const RangeR1& operator[](int i) const { return m_ranges[static_cast<std::size_t>(i)]; }

private:
    std::vector<RangeR1> m_ranges;
};

} // namespace svgeom
