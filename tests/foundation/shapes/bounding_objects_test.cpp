/*
 * Fits boxes, spheres and capsules around points and checks that they enclose them without waste,
 * then tests each shape's own queries with hand-computed numbers. The random tests build a tilted
 * frame, scatter points along its axis 0, fit a box in that frame, and use the box's centre and
 * the axis to place the other shapes before points are added. The last test covers reference
 * counting through the box interface.
 */
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/sphere_oriented.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace svgeom {
namespace {

/// A turned, moved frame in which the point sets below are long along axis 0.
MFrame TiltedFrame()
{
    // Turned about two axes and moved off the origin, so that mixing up local and global
    // coordinates cannot go unnoticed.
    MFrame frame;
    frame.SetOrigin(3.0, -2.0, 5.0);
    frame.Rotate(0.7, 2);
    frame.Rotate(-0.4, 1);
    return frame;
}

/// Points of a cigar along the frame's axis 0: length 10, width about 2.
std::vector<SMat> RandomCigar(const MFrame& frame, unsigned seed)
{
    // The seed makes the engine's sequence repeatable, but libraries may turn it into different
    // distribution values. The checks must therefore hold for any such cloud and not for
    // particular points.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> along(-5.0, 5.0);
    std::normal_distribution<double> across(0.0, 0.4);
    std::vector<SMat> points(500);
    for (SMat& p : points) {
        p.Set(along(random), across(random), across(random));
        frame.ToGlobal(p);
    }
    return points;
}

BoxEx FitBox(const MFrame& frame, const std::vector<SMat>& points)
{
    BoxEx box;
    // The frame comes before the points because the ranges are measured along its axes.
    box.SetFrame(frame);
    for (const SMat& p : points) {
        box.Include(p);
    }
    return box;
}

TEST(BoundingObjects, FittedBoxSphereAndCapsuleEncloseTheirPointsSnugly)
{
    const MFrame frame = TiltedFrame();
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<SMat> points = RandomCigar(frame, seed);
        const BoxEx box = FitBox(frame, points);

        SphereOriented sphere;
        // The centre has to be in place first: including a point widens the radius about it and
        // does not move it.
        sphere.SetCenter(box.GetCenterEx(true));
        CapsuleOriented capsule;
        capsule.Construct();
        capsule.GetFrame().SetOrigin(box.GetCenterEx(true));
        // The capsule runs along its own axis 2, the cigar along axis 0 of its frame. Setting a
        // single axis can leave the three no longer perpendicular, so MakeValid must succeed
        // before points are included.
        capsule.GetFrame().SetAxis(2, frame.GetAxis(0));
        ASSERT_TRUE(capsule.GetFrame().MakeValid(2));
        for (const SMat& p : points) {
            sphere.Include(p);
            capsule.Include(p);
        }

        double farthest = 0.0;
        for (const SMat& p : points) {
            EXPECT_TRUE(box.IsInBox(p, false));
            EXPECT_TRUE(sphere.IsIn(p));
            EXPECT_TRUE(capsule.IsIn(p));
            farthest = std::max(farthest, box.GetCenterEx(true).Dist(p));
        }
        // Snug: the sphere reaches the farthest point and no farther; the capsule is no longer
        // than the box and no wider than its cross-section.
        EXPECT_NEAR(sphere.GetRadius(), farthest, 1e-12);
        // No point of a box lies farther from its centre than half the diagonal, which is what
        // GetSize gives.
        EXPECT_LE(sphere.GetRadius(), 0.5 * box.GetSize() + 1e-12);
        // The diagonal across the long axis. Half of it is the greatest distance from the axis
        // that a point in the box can have.
        const double crossSection = std::hypot(box.GetDim(1), box.GetDim(2));
        EXPECT_LE(capsule.GetRadius(), 0.5 * crossSection + 1e-12);
        EXPECT_LE(capsule.GetAxialRange().GetLength() + 2.0 * capsule.GetRadius(), box.GetDim(0) + crossSection);
        // Guards against a capsule that swallowed the length in its radius and became nearly a
        // sphere.
        EXPECT_GT(capsule.GetAxialRange().GetLength(), 0.5 * box.GetDim(0));
    }
}

TEST(BoundingObjects, CapsuleGrowsOnlyAsFarAsAPointNeeds)
{
    CapsuleOriented capsule;
    capsule.Include(SMat(0.0, 0.0, 0.0));
    capsule.Include(SMat(1.0, 0.0, 0.0)); // widens the radius
    EXPECT_DOUBLE_EQ(capsule.GetRadius(), 1.0);
    EXPECT_TRUE(capsule.GetAxialRange().Is(0.0, 0.0));
    // The point is at height 1.5 and the cap of radius 1 reaches 1.0, so the upper end moves up by
    // 0.5.
    capsule.Include(SMat(0.0, 0.0, 1.5)); // beyond the cap: the piece lengthens by 0.5
    EXPECT_TRUE(capsule.GetAxialRange().Is(0.0, 0.5));
    // Its distance from the lower end is the root of 0.36 + 0.64, exactly the radius 1.
    capsule.Include(SMat(0.6, 0.0, -0.8)); // within the lower cap: nothing changes
    EXPECT_TRUE(capsule.GetAxialRange().Is(0.0, 0.5));
    EXPECT_FALSE(capsule.IsIn(SMat(0.0, 0.0, -1.1)));

    MSphere embedded;
    capsule.GetEmbeddedSphere(embedded);
    // The sphere sits in the middle of the axial range from 0 to 0.5 and has the capsule's own
    // radius.
    EXPECT_TRUE(embedded.GetCenter().Is(SMat(0.0, 0.0, 0.25)));
    EXPECT_DOUBLE_EQ(embedded.GetRadius(), 1.0);
    // Construct takes the capsule back to its empty state, for which the embedded sphere has
    // radius 0.
    capsule.Construct();
    capsule.GetEmbeddedSphere(embedded);
    EXPECT_EQ(embedded.GetRadius(), 0.0);
}

TEST(BoxEx, GlobalQueriesFollowTheFrame)
{
    BoxEx box;
    box.GetFrame().SetOrigin(10.0, 0.0, 0.0);
    // Local y becomes global minus x, so the ranges below cover 8 to 10 in global x, 0 to 4 in y
    // and 0 to 1 in z.
    box.GetFrame().Rotate(std::numbers::pi / 2.0, 2); // local x is global y
    box.SetRange(0, 0.0, 4.0);
    box.SetRange(1, 0.0, 2.0);
    box.SetRange(2, 0.0, 1.0);

    EXPECT_TRUE(box.IsInBox(SMat(9.0, 3.0, 0.5), false));
    EXPECT_FALSE(box.IsInBox(SMat(11.0, 3.0, 0.5), false));
    // The same point as in the first query, now in local coordinates: global (9, 3, 0.5) is local
    // (3, 1, 0.5). The flag says which kind is passed.
    EXPECT_TRUE(box.IsInBox(SMat(3.0, 1.0, 0.5), true));
    EXPECT_TRUE(box.GetCenterEx(true).Is(SMat(9.0, 2.0, 0.5)));
    SMat corner;
    // Corner 2 is local (4, 2, 0), which lands at x = 10 - 2 and y = 4.
    box.GetCornerGlobal(2, corner);
    EXPECT_TRUE(corner.Is(SMat(8.0, 4.0, 0.0)));

    const RangeR1 along = box.GetProjectionRange(Lineal(SMat(), SMat(0.0, 1.0, 0.0)));
    EXPECT_TRUE(along.Is(0.0, 4.0));
    RangeR1 inside;
    EXPECT_TRUE(box.GetLineIntersectionEx(Lineal(SMat(9.0, -5.0, 0.5), SMat(0.0, 1.0, 0.0)), &inside));
    // The range is measured from the line's own point at y = -5: it enters at y = 0 after 5 and
    // leaves at y = 4 after 9.
    EXPECT_TRUE(inside.Is(5.0, 9.0, 1e-9));
    EXPECT_FALSE(box.GetLineIntersectionEx(Lineal(SMat(12.0, -5.0, 0.5), SMat(0.0, 1.0, 0.0))));

    BoxEx other; // the identity frame
    other.Include(box);
    EXPECT_TRUE(other.GetRange(0).Is(8.0, 10.0));
    EXPECT_TRUE(other.GetRange(1).Is(0.0, 4.0));

    const SMat centre = box.GetCenterEx(true);
    // The origin moves by 1 along local x, so the local x range must shift from 0..4 to -1..3 for
    // the box to keep its place.
    box.TranslateFrame(SMat(1.0, 0.0, 0.0)); // along its own x, global y
    EXPECT_TRUE(box.GetFrame().GetOrigin().Is(SMat(10.0, 1.0, 0.0)));
    EXPECT_TRUE(box.GetCenterEx(true).Is(centre)) << "the box stays where it is";

    BoxOriented oriented(box);
    MSphere embedded;
    oriented.GetEmbeddedSphere(embedded, true);
    // The largest sphere that fits is limited by the shortest side: half of 1.
    EXPECT_DOUBLE_EQ(embedded.GetRadius(), 0.5);
    EXPECT_TRUE(embedded.GetCenter().Is(box.GetCenterEx(true)));
}

TEST(BoxEx, AnswersTheBoxInterfaceAndYieldsItself)
{
    auto* box = new BoxEx;
    ComPtr<IBox_SV> handle = Query<IBox_SV>(static_cast<RefObj*>(box));
    ASSERT_TRUE(handle);
    // The handle holds the sole reference, so the raw pointer owns nothing and must not be used
    // after the handle is reset.
    EXPECT_EQ(box->GetRefCount(), 1u);
    EXPECT_EQ(ObjectFromInterfaceAs<BoxEx>(handle.Get()), box);
    handle.Reset(); // the last reference destroys the box; the sanitizers see a leak otherwise
}

} // namespace
} // namespace svgeom
