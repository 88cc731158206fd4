#pragma once
/// The circle constants, in radians. `kPi` is the double nearest π, which `atan2` and the principal
/// ranges of angle arithmetic meet exactly. `kRulePi` is π as the meshers', sections' and axial
/// functions' own angle rules write it, 3.14159265358979: their thresholds, steps and ranges use it,
/// so that their answers are those of the rules.

namespace svgeom {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;

inline constexpr double kRulePi = 3.14159265358979;
inline constexpr double kRuleTwoPi = 2.0 * kRulePi;

} // namespace svgeom
