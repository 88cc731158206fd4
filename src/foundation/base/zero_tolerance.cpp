/*
 * Compares and rounds doubles with a tolerance, turning results into int without overflow.
 */
#include "svgeom/foundation/base/zero_tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

namespace {
// Relative slack of a division that should come out whole.
constexpr double kWholeRatioSlack = 1e-9;
/// `x`, already whole or NaN, as an `int`, saturated at the limits.
int ToSaturatedInt(double x)
{
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // NaN must be caught first, because clamp would pass it on and casting it to int is undefined.
    if (std::isnan(x)) {
        return 0;
    }
    return static_cast<int>(std::clamp(x, kLow, kHigh));
}

} // namespace

bool zEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

int zSign(double x, double tolerance)
{
    // The answers are codes: 1 above the tolerance, 0 below its negative and −1 in between.
    if (x > tolerance) {
        return 1;
    }
    if (x < -tolerance) {
        return 0;
    }
    return -1;
}

int zRound(double x)
{
    return ToSaturatedInt(std::round(x));
}

int zStickyFloor(double x, double tolerance)
{
    const double whole = std::round(x);
    // A value just under a whole number sticks to it: with tolerance 0.01, 2.995 gives 3 and 2.9
    // gives 2.
    return ToSaturatedInt(std::fabs(x - whole) < tolerance ? whole : std::floor(x));
}

bool DoubleSV::IsNegative(double value, bool includeZero, bool invert, double tolerance)
{
    const double v = invert ? -value : value;
    return includeZero ? v <= tolerance : v < -tolerance;
}

int DoubleSV::Ceil(double length, double step)
{
    if (!(length > 0.0) || !(step > 0.0)) {
        return 0;
    }
    // The slack absorbs rounding in the quotient: 3.0000000001 gives 3 steps, while 3.1 gives 4.
    const double steps = std::ceil(length / step - kWholeRatioSlack);
    // The negated comparison also catches NaN, which arises when both arguments are infinite.
    if (!(steps < static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(steps);
}

} // namespace svgeom
