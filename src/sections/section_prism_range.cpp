// The range along a rectangle's normal in which a section meets the rectangle's prism: estimated
// from the oriented bounding box, and computed exactly by section types when the estimate is long.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/sections/section.h"

#include <algorithm>

namespace svgeom {

namespace {

/// Ratios above this let a long estimate be replaced by the exact range.
constexpr double kMinExactRatio = 2.0;

} // namespace

RangeR1 Section::GetPrizmIntersectionRangeSlow(Rectangle3D& rect)
{
    BoxEx box;
    GetOrientedBoundingBox(box);
    if (!box.IsIntersection(rect)) {
        return RangeR1();
    }
    Lineal normal;
    rect.GetFrame().GetAxis(2, normal);
    return box.GetProjectionRange(normal);
}

RangeR1 Section::GetPrizmIntersectionRange(Rectangle3D& rect, double ratio)
{
    const RangeR1 estimate = Section::GetPrizmIntersectionRangeSlow(rect);
    if (estimate.IsEmpty()) {
        return estimate;
    }
    const double largest = std::max(rect.GetRange(0).GetLength(), rect.GetRange(1).GetLength());
    if (ratio > kMinExactRatio && estimate.GetLength() > ratio * largest / 2.0) {
        return GetPrizmIntersectionRangeSlow(rect);
    }
    return estimate;
}

} // namespace svgeom
