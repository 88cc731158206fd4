/*
 * Exercises angles reduced to the interval from -π, excluded, to π, included, and arcs that run
 * counter-clockwise from their first angle to their second. The order of an arc's ends therefore
 * matters: 3 to -3 is a short arc across the cut at ±π, while -3 to 3 covers 6 radians the other
 * way.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"

#include <gtest/gtest.h>

#include <limits>

namespace svgeom {
namespace {

TEST(S1, KeepsThePrincipalRange)
{
    struct Case
    {
        double angle;
        double principal;
    };
    for (const Case& c : {Case{0.0, 0.0}, Case{kPi, kPi}, Case{-kPi, kPi}, Case{3.0 * kPi, kPi},
                          Case{kTwoPi + 0.5, 0.5}, Case{-kTwoPi - 0.5, -0.5}, Case{1e6, S1::Factorize(1e6)}}) {
        const double got = S1::Factorize(c.angle);
        EXPECT_NEAR(got, c.principal, 1e-9) << c.angle;
        EXPECT_GT(got, -kPi);
        EXPECT_LE(got, kPi);
    }
    S1 angle(3.0);
    angle += S1(1.0);
    // The sum 4 exceeds π and is reduced by one turn to about -2.283.
    EXPECT_NEAR(angle.GetAngle(), 4.0 - kTwoPi, 1e-15);
    EXPECT_TRUE(angle.IsValid());
    EXPECT_FALSE(S1::IsValid(std::numeric_limits<double>::infinity()));
}

TEST(S1, DifferencesAndTheShorterWay)
{
    // The second angle is subtracted from the first: -3 - 3 = -6 wraps to about 0.283. With true,
    // a negative difference is raised by a turn, so -1 becomes 2π - 1.
    EXPECT_NEAR(S1::diff(-3.0, 3.0), kTwoPi - 6.0, 1e-15);
    EXPECT_NEAR(S1::diff(-1.0, 0.0, true), kTwoPi - 1.0, 1e-15);
    EXPECT_EQ(S1::diff(kPi, -kPi, true), kTwoPi); // a full turn keeps it
    for (const double a : {2.1000000000000005, 3000.0, -2.9}) {
        EXPECT_EQ(S1::diff(a + kTwoPi, a, true), kTwoPi) << a; // even when rounding misses it
        EXPECT_TRUE(RangeS1(a, a + kTwoPi).IsFull()) << a;
    }
    // Modulo 2π, equal angles and angles a full turn apart look the same; the former must give 0
    // and the latter 2π.
    EXPECT_EQ(S1::diff(1.0, 1.0, true), 0.0);
    // From 3 to −3 the shorter way crosses the cut at ±π.
    const S1 middle = S1(3.0).GetSegmentPoint(S1(-3.0), 0.5);
    EXPECT_NEAR(middle.GetAngle(), kPi, 1e-15);
    EXPECT_NEAR(S1(0.0).GetSegmentPoint(S1(1.0), 0.25).GetAngle(), 0.25, 1e-15);
}

TEST(RangeS1, RunsCounterClockwiseAndDefaultsToTheFullTurn)
{
    RangeS1 range;
    EXPECT_TRUE(range.IsFull());
    EXPECT_EQ(range.GetA(), -kPi);
    EXPECT_TRUE(range.Contains(2.0));
    range.Set(3.0, -3.0); // across the cut
    EXPECT_NEAR(range.GetDiff(), kTwoPi - 6.0, 1e-15);
    EXPECT_TRUE(range.Contains(kPi));
    EXPECT_TRUE(range.Contains(-3.1));
    EXPECT_FALSE(range.Contains(0.0));
    range.Set(-3.0, 3.0);
    EXPECT_NEAR(range.GetDiff(), 6.0, 1e-15);
    EXPECT_FALSE(range.Contains(kPi));
}

TEST(RangeS1, IntersectsAcrossTheCut)
{
    const RangeS1 a(2.5, -2.5);
    RangeS1 common;
    ASSERT_TRUE(a.Intersect(RangeS1(3.0, 4.0), &common));
    EXPECT_NEAR(common.GetA(), 3.0, 1e-15);
    // Unrolled past π, the first arc ends at about 3.783, which is less than 4. The common end is
    // expected in that unreduced form.
    EXPECT_NEAR(common.GetB(), kTwoPi - 2.5, 1e-15);
    EXPECT_FALSE(a.Intersect(RangeS1(0.0, 1.0)));
    ASSERT_TRUE(RangeS1(0.0, 1.0).Intersect(RangeS1(1.0, 2.0), &common));
    EXPECT_TRUE(common.IsSingleton());
}

TEST(RangeS1, SingularPairsLieMoreThanHalfATurnApart)
{
    // The plain difference 6 exceeds π; the two pairs below differ by exactly π, which does not
    // count.
    EXPECT_TRUE(RangeS1::IsSingular(3.0, -3.0));
    EXPECT_FALSE(RangeS1::IsSingular(kPi / 2, -kPi / 2));
    EXPECT_FALSE(RangeS1::IsSingular(kPi, 0.0));
}

} // namespace
} // namespace svgeom
