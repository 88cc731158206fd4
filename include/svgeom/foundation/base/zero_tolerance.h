#pragma once
/// Comparisons of reals against the library's zero tolerance.

namespace svgeom {

/// Two reals closer than this are equal; a real smaller than this in magnitude is zero.
constexpr double kZeroTolerance = 1e-10;

/// True when |a - b| <= tolerance.
bool zEqual(double a, double b, double tolerance = kZeroTolerance);

/// The sign of `x` read as a tri-state, as orientations are: 1 for x > tolerance, 0 for
/// x < -tolerance, -1 within the tolerance of zero (undetermined).
int zSign(double x, double tolerance = kZeroTolerance);

/// The nearest integer to `x`, halves away from zero. Values beyond the range of `int` give its
/// nearest limit, and NaN gives 0.
int zRound(double x);

/// The largest integer not above `x`, except that a value less than `tolerance` below a whole
/// number counts as that number, so that a product such as 3 · (1/3) lands in cell 1, not 0.
/// Limits and NaN as for `zRound`.
int zStickyFloor(double x, double tolerance = kZeroTolerance);

class DoubleSV
{
public:
    /// Whether `value` counts as negative: below -tolerance; with `includeZero` also within the
    /// tolerance of zero. With `invert` the value's sign is turned first, so that positive values
    /// count.
    static bool IsNegative(double value, bool includeZero, bool invert, double tolerance = kZeroTolerance);
    /// The number of steps of length `step` that cover `length`: an exact multiple needs no extra
    /// step. 0 for a length of zero or less, or a step that is not positive.
    static int Ceil(double length, double step);
};

} // namespace svgeom
