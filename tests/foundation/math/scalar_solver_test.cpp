/*
 * Hands plain functions to the solver through a small subclass and checks its two searches.
 * GetExtrem returns the place of the single highest or lowest value on an interval, while
 * GetExtremums fills a list with the local extremes of both kinds. The second search also reports
 * failure for input it cannot handle, which differs from finding nothing.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/scalar_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace svgeom {
namespace {

// Adapts a callable to the solver, which samples the function through the GetExtremFuncVal
// override.
class FunctionSolver : public CScalarSolver
{
public:
    explicit FunctionSolver(std::function<double(double)> f) : m_f(std::move(f)) {}
    double GetExtremFuncVal(double x) override { return m_f(x); }

private:
    std::function<double(double)> m_f;
};

TEST(CScalarSolver, FindsTheGlobalExtremeOnAnInterval)
{
    FunctionSolver sine([](double x) { return std::sin(x); });
    // The third argument selects the maximum when true and the minimum when false.
    EXPECT_NEAR(sine.GetExtrem(0.0, kTwoPi, true, false), kHalfPi, 1e-7);
    EXPECT_NEAR(sine.GetExtrem(0.0, kTwoPi, false, false), 3.0 * kHalfPi, 1e-7);
    // Of two humps the higher one wins, whichever comes first.
    FunctionSolver humps([](double x) {
        // The humps reach about 1 at x = 1 and about 2 at x = 4.
        return std::exp(-10.0 * (x - 1.0) * (x - 1.0)) + 2.0 * std::exp(-10.0 * (x - 4.0) * (x - 4.0));
    });
    EXPECT_NEAR(humps.GetExtrem(0.0, 5.0, true, false), 4.0, 1e-6);
    // A monotone function has its extremes at the ends, unless only the interior counts.
    FunctionSolver line([](double x) { return 3.0 * x; });
    EXPECT_EQ(line.GetExtrem(-1.0, 2.0, true, false), 2.0);
    EXPECT_EQ(line.GetExtrem(-1.0, 2.0, false, false), -1.0);
    EXPECT_LT(line.GetExtrem(-1.0, 2.0, true, true), 2.0);
}

TEST(CScalarSolver, ListsAllLocalExtremes)
{
    FunctionSolver sine([](double x) { return std::sin(x); });
    std::vector<double> extremes;
    ASSERT_TRUE(sine.GetExtremums(RangeR1(0.0, 10.0), extremes, 0.3));
    // Maxima and minima are listed together in rising order: pi/2, 3pi/2 and 5pi/2, about 7.85.
    // The next one, near 11.0, lies past the range.
    ASSERT_EQ(extremes.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(extremes[k], (2 * k + 1) * kHalfPi, 1e-9);
    }
    FunctionSolver cubic([](double x) { return x * x * x - 3.0 * x; }); // extremes at ±1
    ASSERT_TRUE(cubic.GetExtremums(RangeR1(-2.0, 2.0), extremes, 0.7));
    ASSERT_EQ(extremes.size(), 2u);
    EXPECT_NEAR(extremes[0], -1.0, 1e-9);
    EXPECT_NEAR(extremes[1], 1.0, 1e-9);
    // The derivative is 3x^2 - 3, which is 9 at x = 2.
    EXPECT_NEAR(cubic.GetDerivativeExtr(2.0), 9.0, 1e-6);

    FunctionSolver monotone([](double x) { return std::exp(x); });
    // Finding no extreme is a success, and the two entries left from the cubic must be cleared.
    EXPECT_TRUE(monotone.GetExtremums(RangeR1(0.0, 1.0), extremes, 0.1));
    EXPECT_TRUE(extremes.empty());
    EXPECT_FALSE(monotone.GetExtremums(RangeR1(), extremes, 0.1));
    EXPECT_FALSE(monotone.GetExtremums(RangeR1(0.0, 1.0), extremes, 0.0));
    // NaN over half of the range must make the search fail instead of yielding a list.
    FunctionSolver broken([](double x) { return x > 0.5 ? NAN : x; });
    EXPECT_FALSE(broken.GetExtremums(RangeR1(0.0, 1.0), extremes, 0.1));
}

} // namespace
} // namespace svgeom
