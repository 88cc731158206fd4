#pragma once
/// A rectangle in space: a frame whose first two axes span it, with a range along each; the
/// frame's axis 2 is its normal.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/mframe.h"

#include <array>

namespace svgeom {

class Rectangle3D
{
public:
    /// The identity frame with empty ranges.
    Rectangle3D() = default;

    MFrame& GetFrame() { return m_frame; }
    const MFrame& GetFrame() const { return m_frame; }
    /// The range along axis i (0 or 1) of the frame.
    RangeR1& GetRange(int i) { return m_ranges[static_cast<std::size_t>(i)]; }
    const RangeR1& GetRange(int i) const { return m_ranges[static_cast<std::size_t>(i)]; }

private:
    MFrame m_frame;
    std::array<RangeR1, 2> m_ranges;
};

} // namespace svgeom
