/*
 * Tests the static helpers for the unit square: classifying a point, projecting it to the border,
 * carrying a border point over to the neighbouring cell, and intersecting a line with the sides.
 * All of them share one numbering of sides and corners.
 */
#include "svgeom/foundation/geo2d/uni_quad.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(UniQuad, LocationsCornersAndSides)
{
    struct Case
    {
        C2DPoint p;
        UniQuad::ELocation location;
        int corner;
        int side;
    };
    // Sides 0 to 3 are x = 0, y = 1, x = 1 and y = 0, and 4 means none. A corner reports the lower
    // of its two side numbers, so (1, 0), on sides 2 and 3, gives 2. A point 0.5e-10 beyond a side
    // still counts as on it; 1e-9 is too far.
    const Case cases[] = {
        {{0.5, 0.5}, UniQuad::eInside, -1, 4},       {{0, 0.5}, UniQuad::eOnSide, -1, 0},
        {{0.5, 1}, UniQuad::eOnSide, -1, 1},         {{1, 0.5}, UniQuad::eOnSide, -1, 2},
        {{0.5, 0}, UniQuad::eOnSide, -1, 3},         {{0, 0}, UniQuad::eOnCorner, 0, 0},
        {{0, 1}, UniQuad::eOnCorner, 1, 0},          {{1, 1}, UniQuad::eOnCorner, 2, 1},
        {{1, 0}, UniQuad::eOnCorner, 3, 2},          {{1 + 0.5e-10, 0.3}, UniQuad::eOnSide, -1, 2},
        {{1 + 1e-9, 0.3}, UniQuad::eOutside, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X() << ", " << c.p.Y());
        EXPECT_EQ(UniQuad::GetPointLocation(c.p), c.location);
        EXPECT_EQ(UniQuad::GetCorner(c.p), c.corner);
        EXPECT_EQ(UniQuad::GetSide(c.p), c.side);
        EXPECT_EQ(UniQuad::IsInsideOpen(c.p), c.location == UniQuad::eInside);
    }
    C2DPoint a;
    C2DPoint b;
    // Side 3 closes the round, from corner 3 back to corner 0.
    UniQuad::GetSideEnds(3, a, b);
    EXPECT_EQ(a, C2DPoint(1, 0));
    EXPECT_EQ(b, C2DPoint(0, 0));
}

TEST(UniQuad, BorderProjectionAndTheNeighboursParameters)
{
    C2DPoint outside(1.5, 0.25);
    EXPECT_EQ(UniQuad::ProjectToBorder(outside), 2);
    EXPECT_EQ(outside, C2DPoint(1, 0.25));
    C2DPoint inside(0.5, 0.9);
    // The top is nearest, at 0.1, so the point moves up and x is kept.
    EXPECT_EQ(UniQuad::ProjectToBorder(inside), 1);
    EXPECT_EQ(inside, C2DPoint(0.5, 1));

    C2DPoint onNeighbour(1, 0.3); // the neighbour's side 2 is this cell's side 0
    EXPECT_EQ(UniQuad::TransformParamToNeib(onNeighbour), 2);
    EXPECT_EQ(onNeighbour, C2DPoint(0, 0.3));
    C2DPoint top(0.4, 1);
    UniQuad::TransformParamToNeib(top);
    EXPECT_EQ(top, C2DPoint(0.4, 0));
}

TEST(UniQuad, RayReportsTheExitAheadFirst)
{
    std::array<C2DPoint, 2> hits;
    ASSERT_EQ(UniQuad::GetRayIntersection(C2DPoint(0.5, 0.5), C2DPoint(1, 0), hits), 2);
    EXPECT_EQ(hits[0], C2DPoint(1, 0.5));
    // The second hit lies behind the origin, so the whole line is intersected, not just the half
    // ahead.
    EXPECT_EQ(hits[1], C2DPoint(0, 0.5));
    // From the border inwards: only the exit, never the origin.
    ASSERT_EQ(UniQuad::GetRayIntersection(C2DPoint(0, 0.5), C2DPoint(1, 1), hits), 1);
    EXPECT_NEAR(hits[0].X(), 0.5, 1e-15);
    EXPECT_NEAR(hits[0].Y(), 1, 1e-15);
    EXPECT_EQ(UniQuad::GetRayIntersection(C2DPoint(2, 2), C2DPoint(1, 0), hits), 0);
    // From outside both hits are ahead, and the nearer one comes first.
    ASSERT_EQ(UniQuad::GetRayIntersection(C2DPoint(-1, 0.5), C2DPoint(1, 0), hits), 2);
    EXPECT_EQ(hits[0], C2DPoint(0, 0.5));
}

} // namespace
} // namespace svgeom
