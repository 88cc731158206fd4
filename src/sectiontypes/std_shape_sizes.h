#pragma once
// The size checks that the standard shapes share.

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

} // namespace svgeom
