/*
 * Covers the small value types around planar ranges: a rectangle with its tolerance, mapping and
 * resizing, circle samples held within a rectangle, a resizable set of ranges, and a position on a
 * strip whose location is derived from its ratio.
 */
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/foundation/geo2d/strip_posn.h"
#include "svgeom/foundation/geo2d/tw_rectangle.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

TEST(RangeR12D, RectangleTests)
{
    RangeR12D rect(0, 0, 4, 2);
    EXPECT_EQ(rect.GetMaxDimension(), 4);
    // A default range is empty, which shows as a negative dimension.
    EXPECT_LT(RangeR12D().GetMaxDimension(), 0);
    EXPECT_TRUE(rect.IsInOpen(1, 1));
    EXPECT_FALSE(rect.IsInOpen(0, 1));
    // The gap of 0.0005 is below the tolerance of 0.001 and counts as overlap; the gap of 0.01
    // does not.
    EXPECT_TRUE(rect.IsOpenIntersection(RangeR12D(4.0005, 0, 6, 1), 0.001));
    EXPECT_FALSE(rect.IsOpenIntersection(RangeR12D(4.01, 0, 6, 1), 0.001));
    EXPECT_TRUE(rect.Contains(RangeR12D(1, 0, 2, 2)));

    double u = 3;
    double v = 3;
    rect.ToUniQuad(u, v, false);
    EXPECT_EQ(u, 0.75);
    EXPECT_EQ(v, 1.5);
    // The first call overwrote u and v, so both are set again inside the call. With true, 3 / 2 =
    // 1.5 is cut to 1.
    rect.ToUniQuad(u = 3, v = 3, true);
    EXPECT_EQ(v, 1);

    // Length 4 becomes 2 about the centre x = 2. The last argument carries the factor 0.5 over to
    // y, where 2 becomes 1 about y = 1.
    rect.SetLength(0, 2, RangeR12D::eAnchorCentre, true);
    EXPECT_EQ(rect, RangeR12D(1, 0.5, 3, 1.5));
    rect.SetLength(1, 4, RangeR12D::eAnchorMin, false);
    EXPECT_EQ(rect, RangeR12D(1, 0.5, 3, 4.5));
}

TEST(TWRectangle, ArcSamplesAreSpreadOnTheCircleAndKeptInside)
{
    const TWRectangle square(/*unit=*/true);
    // The old entry must be gone afterwards: samples replace the contents and are not appended.
    std::vector<C2DPoint> samples{C2DPoint(9, 9)};
    square.SampleInsideArc(C2DPoint(0.5, 0.5), 0.25, 4, samples);
    ASSERT_EQ(samples.size(), 4U);
    EXPECT_NEAR(samples[0].X(), 0.75, 1e-15);
    EXPECT_NEAR(samples[1].Y(), 0.75, 1e-15);
    EXPECT_NEAR(samples[2].X(), 0.25, 1e-15);
    EXPECT_NEAR(samples[3].Y(), 0.25, 1e-15);

    // Near a corner the points that fall outside are moved onto the border.
    square.SampleInsideArc(C2DPoint(0.0, 1.0), 0.1, 4, samples);
    // Unclamped, samples 1 and 2 would be (0, 1.1) and (-0.1, 1).
    EXPECT_EQ(samples[1].Y(), 1.0);
    EXPECT_EQ(samples[2].X(), 0.0);
    EXPECT_NEAR(samples[0].X(), 0.1, 1e-15);

    square.SampleInsideArc(C2DPoint(0.5, 0.5), 0.1, 0, samples);
    EXPECT_TRUE(samples.empty());
    TWRectangle().SampleInsideArc(C2DPoint(0.0, 0.0), 2.0, 2, samples);
    EXPECT_NEAR(samples[1].X(), -2.0, 1e-15) << "an empty rectangle moves nothing";
}

TEST(RangeMulti, SizesAndResets)
{
    RangeMulti ranges;
    ranges.SetSize(2);
    EXPECT_TRUE(ranges[1].IsEmpty());
    ranges[0].Set(-1, 1);
    ranges.SetSize(1);
    EXPECT_EQ(ranges[0], RangeR1(-1, 1));
    ranges.Reset();
    EXPECT_EQ(ranges.GetSize(), 0);
}

TEST(StripPosn, LocationFollowsTheRatio)
{
    // A ratio this close to 1 counts as the element's end.
    StripPosn at(2, 1 - 0.5e-10);
    EXPECT_EQ(at.m_eLocation, CMLine::eLocnEnd);
    at.Set(2, 0.5);
    EXPECT_EQ(at.m_eLocation, CMLine::eLocnBetween);
    EXPECT_FALSE(at.IsAtPoint());
    at.SetAtPoint();
    EXPECT_TRUE(at.IsAtPoint());
    EXPECT_EQ(at.m_dRatio, 0);
    at.SetPoint(1, 2, 3);
    at.Reset();
    EXPECT_EQ(at.m_nIndex, -1);
    EXPECT_FALSE(at.m_bPointKnown);
    EXPECT_LT(at.m_dElemLength, 0);
    EXPECT_EQ(at.m_eLocation, CMLine::eLocnOff);
}

} // namespace
} // namespace svgeom
