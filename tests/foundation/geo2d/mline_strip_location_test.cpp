/*
 * Checks how a point and a second strip lie relative to a strip taken as a closed region. The
 * winding test needs the arc's bulge to be counted, and the location test sets one square against
 * others that are nested, overlapping, distant, equal or touching.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// The square [x0, x0 + size]² counter-clockwise, its edges straight.
void Square(MLineStrip& strip, double x0, double size)
{
    strip.AddPoint(x0, x0, MLineStrip::eKindLine, false);
    strip.AddPoint(x0 + size, x0, MLineStrip::eKindLine, false);
    strip.AddPoint(x0 + size, x0 + size, MLineStrip::eKindLine, false);
    // Four points make three lines, since the first call adds a point only. The left side is no
    // element of the strip, so its closing is left to the code under test.
    strip.AddPoint(x0, x0 + size, MLineStrip::eKindLine, false);
}

TEST(MLineStripLocation, WindingCountsBulges)
{
    // The half disc over [−1, 1] on top: the chord from (1, 0) to (−1, 0) with k = 1, closed by
    // the straight line back.
    MLineStrip half;
    half.AddPoint(-1, 0, MLineStrip::eKindLine, false);
    half.AddPoint(1, 0, MLineStrip::eKindLine, false);
    half.AddPoint(-1, 0, MLineStrip::eKindArc, false);
    // Element 1 is the arc because the first point adds no element. Its chord has length 2, so k =
    // 1 means radius 1, a half circle.
    static_cast<CMArc*>(half.GetElement(1))->SetCurv(1, true);
    EXPECT_EQ(half.GetWinding(C2DPoint(0, 0.5)), 1);
    EXPECT_EQ(half.GetWinding(C2DPoint(0, -0.5)), 0);
    // 0.81 + 0.81 exceeds 1, so this point is outside the disc though within its bounding box;
    // below, 0.36 + 0.36 = 0.72 is inside.
    EXPECT_EQ(half.GetWinding(C2DPoint(0.9, 0.9)), 0);
    EXPECT_EQ(half.GetWinding(C2DPoint(0.6, 0.6)), 1);
}

TEST(MLineStripLocation, NestedTouchingCrossingAndSame)
{
    MLineStrip big;
    Square(big, 0, 4);
    MLineStrip small;
    Square(small, 1, 1);
    MLineStrip crossing;
    Square(crossing, 3, 2);
    MLineStrip far;
    Square(far, 10, 1);
    MLineStrip same;
    Square(same, 0, 4);
    MLineStrip corner; // shares the corner (4, 4) from outside
    Square(corner, 4, 1);
    // The result describes the second strip as seen from the first, so swapping the arguments
    // turns inside into contains.
    EXPECT_EQ(MLineStrip::GetStripLocation(big, small, true, nullptr), MLineStrip::eStripInside);
    EXPECT_EQ(MLineStrip::GetStripLocation(small, big, true, nullptr), MLineStrip::eStripContains);
    C2DPoint at;
    EXPECT_EQ(MLineStrip::GetStripLocation(big, crossing, true, &at), MLineStrip::eStripIntersecting);
    // The borders meet at (4, 3) on the right side and at (3, 4) on the top, and either is
    // accepted.
    EXPECT_TRUE(big.GetElement(1)->Insident(at) || big.GetElement(2)->Insident(at));
    EXPECT_EQ(MLineStrip::GetStripLocation(big, far, true, nullptr), MLineStrip::eStripApart);
    EXPECT_EQ(MLineStrip::GetStripLocation(big, same, true, nullptr), MLineStrip::eStripSame);
    EXPECT_EQ(MLineStrip::GetStripLocation(big, corner, true, nullptr), MLineStrip::eStripTouching);
    EXPECT_EQ(MLineStrip::GetStripLocation(big, MLineStrip(), true, nullptr), MLineStrip::eStripUndefined);
}

} // namespace
} // namespace svgeom
