/*
 * Exercises Corner2D, two rays leaving one apex, by asking it to classify points, segments and
 * whole corners. Quarter builds the 90 degree corner that both tests measure against. The
 * orientation decides which of the two regions between the rays counts as inside.
 */
#include "svgeom/foundation/geo2d/arcs/corner2d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom {
namespace {

/// The quarter from +x (side 1) counter-clockwise to +y (side 0), apex at the origin.
Corner2D Quarter(int orientation = 1)
{
    // Index 1 is the apex; indices 0 and 2 each fix a side by one point on it, and only the
    // direction from the apex matters. Orientation -1 keeps the same sides but takes the other 270
    // degrees as the inside.
    Corner2D corner(orientation);
    corner.SetPoint(0, 0, 1);
    corner.SetPoint(1, 0, 0);
    corner.SetPoint(2, 1, 0);
    return corner;
}

TEST(Corner2D, PointsAndSegments)
{
    const Corner2D corner = Quarter();
    EXPECT_NEAR(corner.GetAngle(), std::numbers::pi / 2, 1e-15);
    EXPECT_EQ(corner.GetPointLocation(C2DPoint(1, 1)), Corner2D::eLocnInside);
    EXPECT_EQ(corner.GetPointLocation(C2DPoint(-1, 1)), Corner2D::eLocnOutside);
    EXPECT_EQ(corner.GetPointLocation(C2DPoint(0, 3)), Corner2D::eLocnOnSide);
    EXPECT_EQ(corner.GetPointLocation(C2DPoint(0, -3)), Corner2D::eLocnOutside); // beyond the apex
    EXPECT_EQ(corner.GetPointLocation(C2DPoint(0, 0)), Corner2D::eLocnOnApex);
    EXPECT_EQ(Quarter(-1).GetPointLocation(C2DPoint(-1, 1)), Corner2D::eLocnInside);
    EXPECT_NEAR(Quarter(-1).GetAngle(), 1.5 * std::numbers::pi, 1e-15);

    struct Case
    {
        C2DPoint a, b;
        Corner2D::ESegmLocn location;
        int side;
    };
    // The last field is the one side the segment touches, or 2 when no single side qualifies:
    // (1,1)-(2,1) touches none, (0,1)-(1,0) touches both, and a crossing also reports 2.
    const Case cases[] = {
        {{0, 0}, {0, 2}, Corner2D::eSegmOnSide, 0},    {{1, 0}, {3, 0}, Corner2D::eSegmOnSide, 1},
        {{1, 1}, {2, 1}, Corner2D::eSegmInside, 2},    {{0, 1}, {1, 1}, Corner2D::eSegmInside, 0},
        {{1, 1}, {-1, 1}, Corner2D::eSegmCrossing, 2}, {{0, 1}, {-1, 1}, Corner2D::eSegmOutside, 0},
        {{0, 1}, {1, 0}, Corner2D::eSegmInside, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.X() << "," << c.a.Y() << " " << c.b.X() << "," << c.b.Y());
        // No case expects -1, so a call that leaves side unwritten fails.
        int side = -1;
        EXPECT_EQ(corner.GetSegmentLocation(CMLine(c.a, c.b), &side, nullptr), c.location);
        EXPECT_EQ(side, c.side);
    }
}

TEST(Corner2D, CornersWithOneApex)
{
    const Corner2D quarter = Quarter();
    Corner2D eighth;
    eighth.SetPoint(0, 5, 5); // the apex moves with the corner
    eighth.SetPoint(1, 4, 4);
    eighth.SetPoint(2, 5, 4);
    Corner2D half;
    half.SetPoint(0, -1, 0);
    half.SetPoint(1, 0, 0);
    half.SetPoint(2, 1, 0);
    Corner2D below;
    below.SetPoint(0, 0, -1);
    below.SetPoint(1, 0, 0);
    below.SetPoint(2, -1, -1);
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, Quarter()), Corner2D::eCornerSame);
    // The answer describes the second corner relative to the first, so swapping quarter and half
    // turns eCornerContains into eCornerInside.
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, eighth), Corner2D::eCornerInside);
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, half), Corner2D::eCornerContains);
    EXPECT_EQ(Corner2D::GetCornerLocation(half, quarter), Corner2D::eCornerInside);
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, below), Corner2D::eCornerApart);
    // Spans 45 to 135 degrees against the quarter's 0 to 90, so they share only 45 to 90.
    Corner2D shifted;
    shifted.SetPoint(0, -1, 1);
    shifted.SetPoint(1, 0, 0);
    shifted.SetPoint(2, 1, 1);
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, shifted), Corner2D::eCornerOverlap);
    EXPECT_EQ(Corner2D::GetCornerLocation(quarter, Corner2D()), Corner2D::eCornerUndefined);
}

} // namespace
} // namespace svgeom
