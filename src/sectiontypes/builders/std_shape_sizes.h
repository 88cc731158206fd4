#pragma once
// The size and point checks that the standard shapes share.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/status.h"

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

/// Refuses a standard shape's arguments: `reason` goes on the error list, for the host to read.
inline HRESULT RefuseArguments(const char* reason)
{
    theState.PushError(reason, /*warning=*/false, /*clear=*/false);
    return status::kBadArgument;
}

} // namespace svgeom
