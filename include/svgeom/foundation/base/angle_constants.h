#pragma once
/// The circle constants of angle arithmetic, in radians.

namespace svgeom {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;

} // namespace svgeom
