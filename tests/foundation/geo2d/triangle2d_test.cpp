/*
 * Tests a triangle that refers to its corners by pointer. Solving writes into the caller's points,
 * and triangles can share corners, which matters when vertices are listed once each or when two
 * neighbours are divided at the same point.
 */
#include "svgeom/foundation/geo2d/triangle2d.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom {
namespace {

TEST(Triangle2D, OrientationAndSolving)
{
    C2DPoint a;
    C2DPoint b;
    C2DPoint c;
    Triangle2D triangle(&a, &b, &c);
    // A right angle at a and 45° at b leave 45° at c, so both legs are 2 and the area is 2.
    ASSERT_TRUE(triangle.SolveSideAngles(2, std::numbers::pi / 2, std::numbers::pi / 4));
    EXPECT_EQ(b, C2DPoint(2, 0));
    EXPECT_NEAR(c.X(), 0, 1e-15);
    EXPECT_NEAR(c.Y(), 2, 1e-15);
    EXPECT_TRUE(triangle.GetOrientation());
    EXPECT_NEAR(triangle.GetSignedArea(), 2, 1e-15);
    triangle.SwapOrientation();
    EXPECT_FALSE(triangle.GetOrientation());
    // Two angles of 2 radians already exceed π, so no such triangle exists.
    EXPECT_FALSE(triangle.SolveSideAngles(2, 2, 2));

    CTypedPtrList<CObList, C2DPoint*> list;
    CMapPtrToWord map;
    triangle.ListVertices(list, &map);
    // Both corners are already in the map and the null one is skipped, so the list stays at three.
    Triangle2D(&a, &c, nullptr).ListVertices(list, &map);
    EXPECT_EQ(list.GetCount(), 3);
    Triangle2D(&c, &b, &a).ListVertices(list, nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(Triangle2D, DividingASideSharesTheNewPoint)
{
    C2DPoint a(0, 0);
    C2DPoint b(4, 0);
    C2DPoint c(0, 4);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        Triangle2D triangle(&a, &b, &c);
        std::unique_ptr<Triangle2D> other = triangle.DivideSide(0, 0.25, first, nullptr);
        ASSERT_NE(other, nullptr);
        C2DPoint* middle = first ? other->GetCorner(0) : triangle.GetCorner(0);
        // The test owns the new point; the triangles only refer to it.
        const std::unique_ptr<C2DPoint> owned(middle);
        EXPECT_EQ(*middle, C2DPoint(1, 0));
        EXPECT_TRUE(triangle.GetOrientation());
        EXPECT_TRUE(other->GetOrientation());
        EXPECT_NEAR(triangle.GetSignedArea() + other->GetSignedArea(), 8, 1e-15);
        EXPECT_NEAR(first ? triangle.GetSignedArea() : other->GetSignedArea(), 2, 1e-15);
        // The second triangle on the side reuses the point.
        Triangle2D neighbour(&b, &a, &c);
        // This side runs from b to a, so the same point lies at 1 - 0.25 = 0.75.
        std::unique_ptr<Triangle2D> third = neighbour.DivideSide(0, 0.75, false, middle);
        EXPECT_EQ(neighbour.GetCorner(0), middle);
    }
}

} // namespace
} // namespace svgeom
