/*
 * Pins the edge behaviour of small numeric helpers: cyclic index reduction, comparison with a
 * tolerance, step counting and rounding to int. Most cases sit just inside or just outside a
 * tolerance, or at an input that plain arithmetic handles badly, such as a zero divisor, an
 * infinity or NaN.
 */
#include "svgeom/foundation/base/z_group.h"
#include "svgeom/foundation/base/zero_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace svgeom {
namespace {

TEST(ZGroup, ReducesAnyIntegerIntoTheGroup)
{
    struct Case
    {
        int n, i, reduced;
    };
    // The result is never negative, unlike that of the % operator: -7 % 3 is -1, while the
    // expected value is 2. A group of size 0 gives 0 and no division by zero.
    for (const Case& c : {Case{3, 0, 0}, Case{3, 4, 1}, Case{3, -1, 2}, Case{3, -3, 0}, Case{3, -7, 2},
                          Case{4, 1000003, 3}, Case{1, -5, 0}, Case{0, 5, 0}}) {
        EXPECT_EQ(ZGroup::Factorize(c.n, c.i), c.reduced) << c.n << " " << c.i;
    }
    int corner = 2;
    ZGroup::Increment(3, corner);
    EXPECT_EQ(corner, 0);
    ZGroup::Decrement(3, corner);
    EXPECT_EQ(corner, 2);
}

TEST(ZeroTolerance, SignsAndNegativesHaveADeadBand)
{
    EXPECT_TRUE(zEqual(1.0, 1.0 + 5e-11));
    EXPECT_FALSE(zEqual(1.0, 1.0 + 1e-9));
    // The results are codes, not signs: 1 for positive, 0 for negative and -1 for a value inside
    // the dead band.
    EXPECT_EQ(zSign(1e-9), 1);
    EXPECT_EQ(zSign(-1e-9), 0);
    EXPECT_EQ(zSign(5e-11), -1);

    EXPECT_TRUE(DoubleSV::IsNegative(-1e-7, false, false, 1e-8));
    EXPECT_FALSE(DoubleSV::IsNegative(-1e-9, false, false, 1e-8));
    // With the first flag set, a value inside the tolerance counts as negative; with the second,
    // the positive 1e-7 does.
    EXPECT_TRUE(DoubleSV::IsNegative(-1e-9, true, false, 1e-8));
    EXPECT_TRUE(DoubleSV::IsNegative(1e-7, false, true, 1e-8));
    EXPECT_FALSE(DoubleSV::IsNegative(1e-7, false, false, 1e-8));
}

TEST(ZeroTolerance, CeilCountsTheStepsThatCoverALength)
{
    EXPECT_EQ(DoubleSV::Ceil(1.0, 0.25), 4);
    EXPECT_EQ(DoubleSV::Ceil(0.3, 0.1), 3); // 0.3 / 0.1 is 3.0000000000000004
    EXPECT_EQ(DoubleSV::Ceil(1.01, 0.25), 5);
    EXPECT_EQ(DoubleSV::Ceil(0.0, 0.25), 0);
    // A zero step gives zero steps, not a division by zero.
    EXPECT_EQ(DoubleSV::Ceil(1.0, 0.0), 0);
}

TEST(ZeroTolerance, RoundingGivesWholeNumbersWithinTheRangeOfInt)
{
    struct Case
    {
        double x;
        int round, stickyFloor;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const int high = std::numeric_limits<int>::max();
    const int low = std::numeric_limits<int>::min();
    // Halves round away from zero. The sticky floor moves up to a whole number that is very near:
    // 2 - 5e-11 gives 2, but 2 - 1e-9 gives 1. Values beyond int are clamped to its limits, and
    // NaN gives 0.
    for (const Case& c : {Case{2.5, 3, 2}, Case{-2.5, -3, -3}, Case{2.4999, 2, 2}, Case{-0.2, 0, -1},
                          Case{3.0 * (1.0 / 3.0), 1, 1}, Case{2.0 - 5e-11, 2, 2}, Case{2.0 - 1e-9, 2, 1},
                          Case{1e300, high, high}, Case{-inf, low, low}, Case{std::nan(""), 0, 0}}) {
        EXPECT_EQ(zRound(c.x), c.round) << c.x;
        EXPECT_EQ(zStickyFloor(c.x), c.stickyFloor) << c.x;
    }
    // The wider tolerance now covers the gap that gave 1 in the table.
    EXPECT_EQ(zStickyFloor(2.0 - 1e-9, 1e-8), 2);
}

} // namespace
} // namespace svgeom
