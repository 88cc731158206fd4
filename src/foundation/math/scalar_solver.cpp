/*
 * Searches a function of one variable for its best value on an interval, or for the places where
 * its slope changes sign. GetExtrem picks the best of evenly spaced samples and has RefineExtrem
 * narrow the gap around it by golden section. GetExtremums walks along the numerical derivative
 * and has BisectDerivative close in on each change of sign. Both can miss features narrower than
 * their sampling step.
 */
#include "svgeom/foundation/math/scalar_solver.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <cmath>

namespace svgeom {

namespace {

/// Samples over the search range before the bracket is refined.
constexpr int kSampleCount = 64;
/// Golden-section and bisection stop when the bracket is this narrow relative to the range.
constexpr double kRelativeWidth = 1e-13;
constexpr int kMaxIterations = 200;
// About 0.618. On 0 to 1 the inner points are 0.382 and 0.618; if the right part is dropped, the
// new upper inner point is 0.618 * 0.618 = 0.382, the old lower one. Each round thus needs only
// one new function value.
const double kInverseGolden = (std::sqrt(5.0) - 1.0) / 2.0;

} // namespace

double CScalarSolver::GetDerivativeExtr(double x)
{
    // The function is also called m_dH2 beyond x on both sides, even at the ends of a range, and
    // m_dH2 must not be zero.
    return (GetExtremFuncVal(x + m_dH2) - GetExtremFuncVal(x - m_dH2)) / (2.0 * m_dH2);
}

double CScalarSolver::GetExtrem(double a, double b, bool bMax, bool bInteriorOnly)
{
    // Written this way, the test also catches NaN bounds.
    if (!(b > a)) {
        return a;
    }
    // Negating the values turns the search for a minimum into one for a maximum.
    const double sign = bMax ? 1.0 : -1.0;
    const double width = (b - a) / kSampleCount;
    int best = bInteriorOnly ? 1 : 0;
    double bestValue = sign * GetExtremFuncVal(a + best * width);
    const int last = bInteriorOnly ? kSampleCount - 1 : kSampleCount;
    for (int i = best + 1; i <= last; ++i) {
        // The last sample uses b itself, since the sum could miss it by rounding.
        const double value = sign * GetExtremFuncVal(i == kSampleCount ? b : a + i * width);
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    // The bracket reaches one sample to either side: on 0 to 64 a best sample of 10 gives 9 to 11.
    // At an end of the range it is cut off there.
    const double low = best == 0 ? a : a + (best - 1) * width;
    const double high = best == kSampleCount ? b : a + (best + 1) * width;
    const double refined = RefineExtrem(low, high, bMax);
    if (!bInteriorOnly) {
        // The refinement stays inside the bracket; an end sample may still be the best.
        const double atBest = best == 0 ? a : (best == kSampleCount ? b : a + best * width);
        if (sign * GetExtremFuncVal(atBest) > sign * GetExtremFuncVal(refined)) {
            return atBest;
        }
    }
    return refined;
}

double CScalarSolver::RefineExtrem(double low, double high, bool bMax)
{
    const double sign = bMax ? 1.0 : -1.0;
    // The limit grows with the size of the bounds, as doubles are coarser there: near 1000 it is
    // about 2e-10.
    const double stop = kRelativeWidth * (std::fabs(low) + std::fabs(high) + (high - low));
    double x1 = high - kInverseGolden * (high - low);
    double x2 = low + kInverseGolden * (high - low);
    double f1 = sign * GetExtremFuncVal(x1);
    double f2 = sign * GetExtremFuncVal(x2);
    for (int i = 0; i < kMaxIterations && high - low > stop; ++i) {
        if (f1 > f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - kInverseGolden * (high - low);
            f1 = sign * GetExtremFuncVal(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kInverseGolden * (high - low);
            f2 = sign * GetExtremFuncVal(x2);
        }
    }
    return f1 > f2 ? x1 : x2;
}

bool CScalarSolver::GetExtremums(const RangeR1& range, std::vector<double>& extremes, double step)
{
    extremes.clear();
    if (range.IsEmpty() || !(step > 0.0)) {
        return false;
    }
    const double a = range.GetMin();
    const double b = range.GetMax();
    // The last step may be shorter: 0 to 1 in steps of 0.3 gives 4 steps, to 0.3, 0.6, 0.9 and 1.
    const int count = static_cast<int>(std::ceil((b - a) / step));
    double previousX = a;
    double previous = GetDerivativeExtr(a);
    if (!std::isfinite(previous)) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        const double x = i == count ? b : a + i * step;
        const double d = GetDerivativeExtr(x);
        if (!std::isfinite(d)) {
            return false;
        }
        // A slope of exactly zero at a sample is reported at once. The next round then sees
        // previous as 0 and does not report the same place again. Zeros at either end of the range
        // are left out.
        if (d == 0.0 && x < b) {
            extremes.push_back(x);
        } else if (previous != 0.0 && (previous < 0.0) != (d < 0.0) && d != 0.0) {
            extremes.push_back(BisectDerivative(previousX, x));
        }
        previousX = x;
        previous = d;
    }
    return true;
}

double CScalarSolver::BisectDerivative(double low, double high)
{
    const bool risingAtLow = GetDerivativeExtr(low) > 0.0;
    const double stop = kRelativeWidth * (std::fabs(low) + std::fabs(high) + (high - low));
    for (int i = 0; i < kMaxIterations && high - low > stop; ++i) {
        const double middle = 0.5 * (low + high);
        const double d = GetDerivativeExtr(middle);
        if (d == 0.0) {
            return middle;
        }
        // The slope at low keeps its starting sign throughout, so the change of sign stays between
        // low and high.
        if ((d > 0.0) == risingAtLow) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
}

} // namespace svgeom
