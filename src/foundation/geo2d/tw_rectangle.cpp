/*
 * Samples a circle at equal angles and clamps each coordinate into the rectangle, so samples
 * beyond an edge land on the border and several may coincide.
 */
#include "svgeom/foundation/geo2d/tw_rectangle.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// `x` moved into `range`; unchanged when the range is empty.
double IntoRange(double x, const RangeR1& range)
{
    return !range.IsEmpty() ? std::clamp(x, range.GetMin(), range.GetMax()) : x;
}

} // namespace

void TWRectangle::SampleInsideArc(const C2DPoint& centre, double radius, int count, std::vector<C2DPoint>& out) const
{
    out.clear();
    if (count < 1) {
        return;
    }
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // The full turn is left out, as it would repeat the first point: a count of 4 gives 0, 90,
        // 180 and 270 degrees.
        const double angle = kTwoPi * k / count;
        out.emplace_back(IntoRange(centre.X() + radius * std::cos(angle), GetRange(0)),
                         IntoRange(centre.Y() + radius * std::sin(angle), GetRange(1)));
    }
}

} // namespace svgeom
