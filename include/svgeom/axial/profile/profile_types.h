#pragma once
/// The small vocabulary of the profile elements: how a profile point holds its coordinates, and which
/// side of a knot interval a modification query looks at.

#include "svgeom/core/coord_type.h"

#include <cstdint>

namespace svgeom {

/// The part of knot interval k that `IsModified(k, side)` asks about.
enum ESide : std::int32_t
{
    eSideStart = 0,  ///< the start of the interval: either end point at knot k
    eSideSecond = 1, ///< the second end point at knot k
    eSideEnd = 2,    ///< the end of the interval: either end point at knot k + 1
    eSideFirst = 3,  ///< the first end point at knot k
};

} // namespace svgeom
