#include "svgeom/foundation/base/angle_s1.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

namespace {

/// How many units in the last place a difference may miss a full turn by and still be one.
constexpr double kFullTurnUlps = 8.0;

} // namespace

S1& S1::operator=(double angle)
{
    m_dAngle = Factorize(angle);
    return *this;
}

S1& S1::operator+=(const S1& other)
{
    m_dAngle = Factorize(m_dAngle + other.m_dAngle);
    return *this;
}

S1& S1::operator-=(const S1& other)
{
    m_dAngle = Factorize(m_dAngle - other.m_dAngle);
    return *this;
}

bool S1::IsValid(double angle)
{
    return std::isfinite(angle);
}

S1 S1::GetSegmentPoint(const S1& other, double r) const
{
    return S1(m_dAngle + r * diff(other.m_dAngle, m_dAngle));
}

double S1::Factorize(double angle)
{
    if (angle > -kPi && angle <= kPi) {
        return angle;
    }
    double reduced = std::remainder(angle, kTwoPi); // in [−π, π]
    if (reduced <= -kPi) {
        reduced += kTwoPi;
    }
    return reduced;
}

double S1::diff(double a, double b, bool bPositive)
{
    const double d = a - b;
    if (!bPositive) {
        return Factorize(d);
    }
    // A full turn computed as (a + 2π) − a may miss 2π by rounding; it still is a full turn.
    const double rounding =
        kFullTurnUlps * std::numeric_limits<double>::epsilon() * std::max({std::fabs(a), std::fabs(b), kTwoPi});
    if (std::fabs(d - kTwoPi) <= rounding) {
        return kTwoPi;
    }
    double turned = std::fmod(d, kTwoPi);
    if (turned < 0.0) {
        turned += kTwoPi;
    }
    return turned >= kTwoPi ? 0.0 : turned;
}

} // namespace svgeom
