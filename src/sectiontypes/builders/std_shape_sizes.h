#pragma once
// The size and point checks that the standard shapes share.

#include <cmath>
#include <initializer_list>

namespace svgeom {

/// Whether every size is a finite number: a shape of infinite or undefined size is never made.
inline bool AllFinite(std::initializer_list<double> sizes)
{
    for (const double size : sizes) {
        if (!std::isfinite(size)) {
            return false;
        }
    }
    return true;
}

/// Whether every point (or direction) is given and has finite coordinates.
template <typename Point>
bool AllGivenAndFinite(std::initializer_list<const Point*> points)
{
    for (const Point* p : points) {
        if (!p || !AllFinite({p->x, p->y, p->z})) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
