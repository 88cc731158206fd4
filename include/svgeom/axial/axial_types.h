#pragma once
/// The vocabulary of axial functions: the kinds of pieces and the tolerances and constants that
/// every axial rule uses.

#include "axial_schema.h"
#include "svgeom/core/line_elem_type.h"
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/containers/strip_types.h"

#include <cstdint>

namespace svgeom {

/// Positions, values, angles and knots closer than this are the same.
inline constexpr double kAxialTolerance = 1e-10;
/// A plane move whose squared length is below this moves no profile point, and its mover answers
/// that nothing moved: a move shorter than about 1e-5 is no edit of a profile.
inline constexpr double kMinTranslationSq = 1e-10;
/// The value that a piece answers for a missing end point.
inline constexpr double kAxialNoValue = -1e307;
/// Stands for an unbounded range end.
inline constexpr double kAxialUnbounded = 1e307;
/// How far `GetNearParam` steps into a piece (10^4 times the tolerance).
inline constexpr double kAxialNearStep = 1e-6;
/// The count that `Solve` answers for a flat piece: every position has the value.
inline constexpr int kAxialSolveEverywhere = 0x7FFFFFFF;

} // namespace svgeom
