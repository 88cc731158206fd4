/*
 * Implements an interval of doubles that can be grown, tested, sampled, clamped, intersected and
 * cut. Include, GetLength, ToRange and Subtract check for the empty state first, while GetPoint
 * and Intersect work on the stored ends directly.
 */
#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

// Zero maps to kRangeEmptyMin, which avoids dividing by zero.
double Reciprocal(double x)
{
    return x == 0.0 ? kRangeEmptyMin : 1.0 / x;
}

} // namespace

void RangeR1::Set(double min, double max)
{
    m_dMin = min;
    m_dMax = max;
}

void RangeR1::Get(double& min, double& max) const
{
    min = m_dMin;
    max = m_dMax;
}

// Also clears the external flag, which Set leaves as it is.
void RangeR1::Reset()
{
    SetEmpty();
    m_bExternal = false;
}

void RangeR1::SetFullAngle()
{
    Set(-kPi, kPi);
}

void RangeR1::Include(double x)
{
    // The ends of an empty range are no real bounds, so the first value replaces both.
    if (IsEmpty()) {
        Set(x, x);
        return;
    }
    Set(std::min(m_dMin, x), std::max(m_dMax, x));
}

void RangeR1::Include(const RangeR1& other)
{
    if (other.IsEmpty()) {
        return;
    }
    Include(other.m_dMin);
    Include(other.m_dMax);
}

bool RangeR1::IsSingleton(double tol) const
{
    return !IsEmpty() && m_dMax - m_dMin <= tol;
}

bool RangeR1::Is(double min, double max, double tol) const
{
    return std::fabs(m_dMin - min) <= tol && std::fabs(m_dMax - max) <= tol;
}

double RangeR1::GetLength() const
{
    return IsEmpty() ? 0.0 : m_dMax - m_dMin;
}

double RangeR1::GetPoint(int k, int n) const
{
    return n == 0 ? m_dMin : GetPoint(static_cast<double>(k) / n);
}

// For 0 to 1 with n = 5 at the start, the samples are 0, 0.0625, 0.25, 0.5625 and 1. With
// `bAtStart` false they run down from the maximum, so i = 0 is the singular end in both cases.
double RangeR1::GetArcSingilarSamplingPt(int i, int n, bool bAtStart) const
{
    // Quadratic spacing: the samples crowd at the singular end, where the patch changes fastest.
    const double step = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    const double offset = step * step * (m_dMax - m_dMin);
    return bAtStart ? m_dMin + offset : m_dMax - offset;
}

bool RangeR1::In(double x, double tol) const
{
    // An external range stands for what lies outside its ends. The tolerance still favours
    // acceptance: for 0 to 10 and tolerance 1, 0.5 is in and 5 is not.
    if (m_bExternal) {
        return !(x > m_dMin + tol && x < m_dMax - tol);
    }
    return x >= m_dMin - tol && x <= m_dMax + tol;
}

bool RangeR1::IsEnd(double x, double tol) const
{
    return std::fabs(x - m_dMin) <= tol || std::fabs(x - m_dMax) <= tol;
}

double RangeR1::ToRange(double x) const
{
    return IsEmpty() ? x : std::clamp(x, m_dMin, m_dMax);
}

// Accepts the ends in either order, since std::clamp requires low not above high.
double RangeR1::ToRange(double a, double b, double x)
{
    return std::clamp(x, std::min(a, b), std::max(a, b));
}

bool RangeR1::Intersect(const RangeR1& other)
{
    const double min = std::max(m_dMin, other.m_dMin);
    const double max = std::min(m_dMax, other.m_dMax);
    // Ranges that only touch still intersect: 0 to 2 and 2 to 5 leave the single point 2.
    if (min > max) {
        SetEmpty();
        return false;
    }
    Set(min, max);
    return true;
}

void RangeR1::Invert()
{
    const double a = Reciprocal(m_dMin);
    const double b = Reciprocal(m_dMax);
    // Reciprocals swap the order of the ends: 2 to 4 gives 0.5 and 0.25, stored as 0.25 to 0.5.
    Set(std::min(a, b), std::max(a, b));
}

// `pieces` needs room for two ranges. Taking 3 to 5 from 0 to 10 gives 0 to 3 and 5 to 10; a gap
// that covers the range gives 0 pieces, and one that merely touches it leaves it whole.
int RangeR1::Subtract(const RangeR1& gap, RangeR1* pieces) const
{
    if (IsEmpty()) {
        return 0;
    }
    if (gap.IsEmpty() || gap.m_dMax <= m_dMin || gap.m_dMin >= m_dMax) {
        pieces[0] = *this;
        return 1;
    }
    int count = 0;
    if (gap.m_dMin > m_dMin) {
        pieces[count++] = RangeR1(m_dMin, gap.m_dMin);
    }
    if (gap.m_dMax < m_dMax) {
        pieces[count++] = RangeR1(gap.m_dMax, m_dMax);
    }
    return count;
}

} // namespace svgeom
