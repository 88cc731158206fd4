#pragma once
/// `TWRectangle`, a rectangle of the plane as an x range and a y range.

#include "c2d_point.h"
#include "range_r12d.h"

#include <vector>

namespace svgeom {

class TWRectangle : public RangeR12D
{
public:
    /// Empty.
    TWRectangle() = default;
    /// With `unit` the unit square [0, 1] × [0, 1], else empty.
    explicit TWRectangle(bool unit) : RangeR12D(unit ? RangeR12D(0.0, 0.0, 1.0, 1.0) : RangeR12D()) {}

    void Copy(const TWRectangle& other) { *this = other; }

    /// Replaces `out` by `count` points spread evenly on the circle of radius `radius` around
    /// `centre`, from the direction of +x on, each moved into the rectangle along the axes. Nothing
    /// for a count below 1; the points are not moved when the rectangle is empty.
    void SampleInsideArc(const C2DPoint& centre, double radius, int count, std::vector<C2DPoint>& out) const;
};

} // namespace svgeom
