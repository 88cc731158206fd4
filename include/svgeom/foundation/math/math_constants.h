#pragma once
/// Tolerances and sentinels shared by the 3D value types.

#include "svgeom/foundation/base/zero_tolerance.h"

namespace svgeom {

/// The geometric tolerance that callers pass unless they say otherwise: the library's zero.
inline constexpr double kGeomTol = kZeroTolerance;
/// The answer of a distance or an angle that cannot be formed.
inline constexpr double kNoValue = 1e307;
/// Dead band of the sign tests, relative to the product of the lengths involved.
inline constexpr double kOrientationTol = 1e-10;

} // namespace svgeom
