#pragma once
/// `TWRectangle`, a rectangle of the plane as an x range and a y range.

#include "svgeom/foundation/geo2d/range_r12d.h"

namespace svgeom {

class TWRectangle : public RangeR12D
{
public:
    /// Empty.
    TWRectangle() = default;
    /// With `unit` the unit square [0, 1] × [0, 1], else empty.
    explicit TWRectangle(bool unit) : RangeR12D(unit ? RangeR12D(0.0, 0.0, 1.0, 1.0) : RangeR12D()) {}

    void Copy(const TWRectangle& other) { *this = other; }
};

} // namespace svgeom
