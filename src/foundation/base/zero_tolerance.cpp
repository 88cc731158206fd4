#include "svgeom/foundation/base/zero_tolerance.h"

#include <cmath>
#include <limits>

namespace svgeom {

namespace {
// Relative slack of a division that should come out whole.
constexpr double kWholeRatioSlack = 1e-9;
} // namespace

bool zEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

int zSign(double x, double tolerance)
{
    if (x > tolerance) {
        return 1;
    }
    if (x < -tolerance) {
        return 0;
    }
    return -1;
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
    const double steps = std::ceil(length / step - kWholeRatioSlack);
    if (!(steps < static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(steps);
}

} // namespace svgeom
