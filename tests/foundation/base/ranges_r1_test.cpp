/*
 * Exercises interval arithmetic on doubles: growing a range by inclusion, clamping and dividing
 * it, cutting pieces out, inverting it, and closing or opening its ends in RangeEx. An empty range
 * is held as reversed limits, 1e307 and -1e307, so the first included value becomes both ends.
 * Expectations just past a limit place the tolerance between 1e-11 and 1e-9.
 */
#include "svgeom/foundation/base/ranges/ranges_ex.h"
#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(RangeR1, EmptyByDefaultAndContainsNothing)
{
    RangeR1 range;
    EXPECT_TRUE(range.IsEmpty());
    EXPECT_EQ(range.GetMin(), 1e307);
    EXPECT_EQ(range.GetMax(), -1e307);
    EXPECT_FALSE(range.In(0.0));
    EXPECT_EQ(range.GetLength(), 0.0);
    EXPECT_FALSE(range.IsSingleton());
    range.Include(2.0);
    EXPECT_TRUE(range.IsSingleton());
    range.Include(-1.0);
    // An empty range adds nothing. Were its limits 1e307 and -1e307 included as points, the result
    // would span both instead of staying at -1 to 2.
    range.Include(RangeR1());
    EXPECT_TRUE(range.Is(-1.0, 2.0));
    EXPECT_DOUBLE_EQ(range.GetLength(), 3.0);
}

TEST(RangeR1, StaticFormsAcceptReversedLimits)
{
    EXPECT_TRUE(RangeR1::In(0.5, 1.0, 0.0));
    EXPECT_TRUE(RangeR1::In(1.0 + 1e-11, 1.0, 0.0));
    EXPECT_FALSE(RangeR1::In(1.0 + 1e-9, 0.0, 1.0));
    // The value comes last here but first in the calls above. With limits given as 1 and 0, 2 is
    // clamped to 1 and -2 to 0.
    EXPECT_EQ(RangeR1::ToRange(1.0, 0.0, 2.0), 1.0);
    EXPECT_EQ(RangeR1::ToRange(1.0, 0.0, -2.0), 0.0);
    EXPECT_EQ(RangeR1(0.0, 4.0).ToRange(5.0), 4.0);
}

TEST(RangeR1, PointsRatiosAndBins)
{
    const RangeR1 range(0.0, 1.0);
    EXPECT_DOUBLE_EQ(range.GetPoint(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(range.GetPoint(4, 4), 1.0);
    EXPECT_DOUBLE_EQ(RangeR1(2.0, 6.0).GetRatio(3.0), 0.25);
    struct Case
    {
        double x;
        int bin;
    };
    // Four bins are 0.25 wide, so 0.26 falls in bin 1. The upper limit 1.0 would divide out to bin
    // 4 and is held in the last one, 3; values outside go to the nearest bin.
    for (const Case& c : {Case{0.0, 0}, Case{0.26, 1}, Case{0.999, 3}, Case{1.0, 3}, Case{7.0, 3}, Case{-3.0, 0}}) {
        EXPECT_EQ(range.GetSegment(c.x, 4), c.bin) << c.x;
    }
    EXPECT_EQ(RangeR1(2.0, 2.0).GetSegment(2.0, 40), 0); // zero width
    EXPECT_TRUE(range.IsEnd(1.0 - 1e-11));
    EXPECT_FALSE(range.IsEnd(0.5));
    EXPECT_TRUE(RangeR1(2.0, 3.0).IsAfter(range));
    EXPECT_FALSE(range.IsAfter(RangeR1(0.5, 3.0)));
}

TEST(RangeR1, SingularSamplesCrowdAtTheChosenEnd)
{
    const RangeR1 range(0.0, 1.0);
    EXPECT_EQ(range.GetArcSingilarSamplingPt(0, 7, true), 0.0);
    EXPECT_EQ(range.GetArcSingilarSamplingPt(6, 7, true), 1.0);
    EXPECT_EQ(range.GetArcSingilarSamplingPt(0, 7, false), 1.0);
    // True starts at the lower limit and packs the samples there, so the first of the six gaps is
    // the narrower; false starts from 1.0.
    const double firstGap = range.GetArcSingilarSamplingPt(1, 7, true);
    const double lastGap = 1.0 - range.GetArcSingilarSamplingPt(5, 7, true);
    EXPECT_LT(firstGap, lastGap);
}

TEST(RangeR1, SubtractLeavesNoneOneOrTwoPieces)
{
    const RangeR1 range(0.0, 10.0);
    // The caller provides room for two pieces, the most one cut can leave, and the return value
    // tells how many to use.
    RangeR1 pieces[2];
    ASSERT_EQ(range.Subtract(RangeR1(3.0, 4.0), pieces), 2);
    EXPECT_TRUE(pieces[0].Is(0.0, 3.0));
    EXPECT_TRUE(pieces[1].Is(4.0, 10.0));
    ASSERT_EQ(range.Subtract(RangeR1(-1.0, 4.0), pieces), 1);
    EXPECT_TRUE(pieces[0].Is(4.0, 10.0));
    EXPECT_EQ(range.Subtract(RangeR1(-1.0, 11.0), pieces), 0);
    ASSERT_EQ(range.Subtract(RangeR1(), pieces), 1);
    EXPECT_TRUE(pieces[0].Is(0.0, 10.0));
}

TEST(RangeR1, InvertedCurvatureRangeIsAnExternalRadiusRange)
{
    RangeR1 radius(-0.5, 0.5); // curvatures of a chord of 4
    radius.Invert();
    radius.SetExternal(true);
    // The reciprocals of -0.5 and 0.5 give the limits -2 and 2. Once external, the range accepts
    // what lies outside them, so -7 and the limit 2 are in and 1 is not.
    EXPECT_TRUE(radius.Is(-2.0, 2.0));
    EXPECT_TRUE(radius.In(2.0));
    EXPECT_TRUE(radius.In(-7.0));
    EXPECT_FALSE(radius.In(1.0));
    RangeR1 both(1.0, 5.0);
    EXPECT_FALSE(both.Intersect(RangeR1(6.0, 7.0)));
    EXPECT_TRUE(both.IsEmpty());
}

TEST(RangeEx, OpenEndsRefuseTheirLimit)
{
    const RangeEx closed(0.0, 1.0);
    const RangeEx open(0.0, 1.0, false, false);
    EXPECT_TRUE(RangeEx::In(closed, 1e-11 - 1e-11));
    EXPECT_TRUE(RangeEx::In(closed, 1.0 + 1e-11));
    EXPECT_FALSE(RangeEx::In(open, 0.0));
    // An open end also refuses values within tolerance of its limit, while the closed end above
    // accepts 1 + 1e-11.
    EXPECT_FALSE(RangeEx::In(open, 1.0 - 1e-11));
    EXPECT_TRUE(RangeEx::In(open, 0.5));
    EXPECT_FALSE(RangeEx::In(RangeEx(), 0.0));
}

TEST(NPair, DiagonalNeighboursAreOneApart)
{
    // The expected distance is the larger component difference: max(1, 1) = 1 here and max(0, 2) =
    // 2 below.
    EXPECT_EQ(NPair(3, 4).DistM(NPair(4, 5)), 1);
    EXPECT_EQ(NPair(3, 4).DistM(NPair(3, 6)), 2);
    EXPECT_EQ(NPair(-1, -1), NPair(-1, -1));
}

} // namespace
} // namespace svgeom
