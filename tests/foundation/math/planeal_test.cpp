/*
 * Builds half-planes from a point on the border line, the line's direction and a vector pointing
 * inward, and checks how they relate to each other and to a triangle. Init must succeed before a
 * half-plane is used, because it makes the inward vector orthogonal and derives the normal. The
 * triangle test then follows the half-plane across the triangle to the point where it leaves
 * through the boundary.
 */
#include "svgeom/foundation/math/planeal_loc.h"
#include "svgeom/foundation/math/triangle3d.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

const SMat kX(1.0, 0.0, 0.0);
const SMat kY(0.0, 1.0, 0.0);
const SMat kZ(0.0, 0.0, 1.0);

TEST(Planeal, InitMakesTheInwardVectorOrthogonal)
{
    // Removing the part along kX turns (3, 2, 0) into (0, 2, 0), which normalises to kY; the
    // normal is then kX x kY = kZ.
    Planeal half(SMat(), kX, SMat(3.0, 2.0, 0.0));
    ASSERT_TRUE(half.Init(false));
    EXPECT_EQ(half.GetInward(), kY);
    EXPECT_EQ(half.GetNormal(), kZ);
    // An inward vector parallel to the line has nothing left once that part is removed, so Init
    // fails.
    Planeal along(SMat(), kX, SMat(-2.0, 0.0, 0.0));
    EXPECT_FALSE(along.Init(false));
    EXPECT_FALSE(along.IsValidHalfPlane());
}

TEST(Planeal, OrientationOfAnotherHalfPlaneAboutTheCommonLine)
{
    Planeal base(SMat(), kX, kY);
    ASSERT_TRUE(base.Init(false));
    struct Case
    {
        const char* name;
        SMat inward;
        Planeal::EOrientation orientation;
    };
    const Case cases[] = {
        {"towards the normal", SMat(0.0, 1.0, 1.0), Planeal::orientFront},
        {"away from it", SMat(0.0, -1.0, -0.2), Planeal::orientBehind},
        {"folded back in the plane", SMat(0.0, -1.0, 0.0), Planeal::orientCoplanar},
        {"continuing the plane", SMat(0.0, 1.0, 0.0), Planeal::orientCoplanar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another origin on the same line and the reversed direction must not matter; the inward
        // vector alone decides the answer.
        Planeal other(SMat(5.0, 0.0, 0.0), -kX, c.inward);
        ASSERT_TRUE(other.Init(false));
        EXPECT_EQ(base.GetOrientation(other), c.orientation);
    }
    EXPECT_EQ(base.GetOrientation(Planeal()), Planeal::orientUndefined);
}

TEST(PlanealLoc, CrossesTheTriangleBoundary)
{
    const Triangle3D tri(SMat(0.0, 0.0, 0.0), SMat(4.0, 0.0, 0.0), SMat(0.0, 4.0, 0.0));
    // Through corner 0, standing up along the diagonal: it leaves through the hypotenuse.
    PlanealLoc diagonal(SMat(0.0, 0.0, 0.0), kZ, SMat(1.0, 1.0, 0.0));
    ASSERT_TRUE(diagonal.Init(false));
    SMat p;
    bool atCorner = true;
    EXPECT_EQ(diagonal.GetIntersectionTriangleEdge(tri, p, atCorner), 1);
    EXPECT_NEAR(p.Dist(SMat(2.0, 2.0, 0.0)), 0.0, 1e-14);
    EXPECT_FALSE(atCorner);
    // From the middle of side 0 towards corner 2.
    PlanealLoc toCorner(SMat(2.0, 0.0, 3.0), SMat(0.0, 0.0, -1.0), SMat(-2.0, 4.0, 0.0));
    // From (2, 0) the step (-2, 4) ends exactly at corner 2, which two sides share, so the corner
    // flag must turn true.
    ASSERT_TRUE(toCorner.Init(false));
    EXPECT_GE(toCorner.GetIntersectionTriangleEdge(tri, p, atCorner), 1);
    EXPECT_NEAR(p.Dist(SMat(0.0, 4.0, 0.0)), 0.0, 1e-14);
    EXPECT_TRUE(atCorner);
    // Pointing out of the triangle: nothing ahead, the way back with bBothWays.
    PlanealLoc outward(SMat(2.0, 0.0, 0.0), kZ, SMat(0.0, -1.0, 0.0));
    ASSERT_TRUE(outward.Init(false));
    // The start lies on side 0 itself, yet that does not count as a crossing ahead.
    EXPECT_EQ(outward.GetIntersectionTriangleEdge(tri, p, atCorner), -1);
    EXPECT_EQ(outward.GetIntersectionTriangleEdge(tri, p, atCorner, true), 1);
    // Lying in the triangle's plane.
    PlanealLoc flat(SMat(1.0, 1.0, 0.0), kX, kY);
    ASSERT_TRUE(flat.Init(false));
    EXPECT_EQ(flat.GetIntersectionTriangleEdge(tri, p, atCorner), -1);
}

} // namespace
} // namespace svgeom
