/*
 * Checks a right triangle in the plane z = 1 against points, segments and lines, and then moves
 * points onto its corners and sides. Side 0 runs from corner 0 to 1, side 1 is the hypotenuse and
 * side 2 returns to corner 0. Locating a point within the outline and telling its side of the
 * plane are separate questions. The intersection calls write hits into a SimplIntersInfo, whose
 * options decide which contacts count and stay set from call to call.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/simpl_inters_info.h"
#include "svgeom/foundation/math/triangle3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

// Right triangle in z = 1, counter-clockwise about +z.
const Triangle3D kTri(SMat(0.0, 0.0, 1.0), SMat(4.0, 0.0, 1.0), SMat(0.0, 4.0, 1.0));

TEST(Triangle3D, LocatesPoints)
{
    struct Case
    {
        const char* name;
        SMat p;
        SimplPointBase::ELocn locn;
        int index;
        Plane::ELocn side;
        double dist;
    };
    using S = SimplPointBase;
    // The location ignores height, so a point 2 above the interior is still inside, while side and
    // distance report the height. A corner wins over the sides that meet there, and index is -1
    // when neither a side nor a corner applies. For (3, 3, 1) the hypotenuse x + y = 4 is 2 /
    // sqrt(2) = sqrt(2) away.
    const Case cases[] = {
        {"inside", SMat(1.0, 1.0, 1.0), S::locnInside, -1, Plane::locnOn, 0.0},
        {"inside, above", SMat(1.0, 1.0, 3.0), S::locnInside, -1, Plane::locnFront, 2.0},
        {"side 0", SMat(2.0, 1e-11, 1.0), S::locnSide, 0, Plane::locnOn, 1e-11},
        {"side 1 (hypotenuse)", SMat(2.0, 2.0, 0.0), S::locnSide, 1, Plane::locnBehind, 1.0},
        {"side 2", SMat(0.0, 3.0, 1.0), S::locnSide, 2, Plane::locnOn, 0.0},
        {"corner 1", SMat(4.0, 0.0, 1.0), S::locnCorner, 1, Plane::locnOn, 0.0},
        {"near corner 2", SMat(1e-11, 4.0, 1.0), S::locnCorner, 2, Plane::locnOn, 0.0},
        {"outside", SMat(3.0, 3.0, 1.0), S::locnOutside, -1, Plane::locnOn, std::sqrt(2.0)},
        {"outside, off a corner", SMat(-3.0, -4.0, 1.0), S::locnOutside, -1, Plane::locnOn, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimplPoint sp(c.p);
        EXPECT_EQ(kTri.GetPointLocation2(sp, nullptr), c.locn);
        EXPECT_EQ(sp.m_nIndex, c.index);
        EXPECT_EQ(kTri.GetPtLocation3D(c.p, nullptr), c.side);
        EXPECT_NEAR(kTri.Dist(c.p), c.dist, 1e-11);
    }
    // Unlike GetPointLocation2, this call takes height into account: 1e-9 off the plane passes
    // with the limit 1e-8, and 0.1 does not.
    EXPECT_EQ(kTri.GetPointLocation3(SMat(1.0, 1.0, 1.0 + 1e-9), nullptr, 1e-8, 1e-10), SimplPointBase::locnInside);
    EXPECT_EQ(kTri.GetPointLocation3(SMat(1.0, 1.0, 1.1), nullptr, 1e-8, 1e-10), SimplPointBase::locnOutside);
}

TEST(Triangle3D, WeightsFrameAndCornerAngles)
{
    double w[3];
    // The height 7 is ignored. In the plane (1, 2) = w1 * (4, 0) + w2 * (0, 4), so w1 = 0.25, w2 =
    // 0.5, and w0 is the remaining 0.25.
    ASSERT_TRUE(kTri.GetBaricentrCoords(SMat(1.0, 2.0, 7.0), w));
    EXPECT_NEAR(w[0], 0.25, 1e-15);
    EXPECT_NEAR(w[1], 0.25, 1e-15);
    EXPECT_NEAR(w[2], 0.5, 1e-15);
    EXPECT_DOUBLE_EQ(kTri.GetArea(), 8.0);
    EXPECT_DOUBLE_EQ(kTri.GetCornerAngle(0), kHalfPi);
    EXPECT_DOUBLE_EQ(kTri.GetCornerAngle(1), kPi / 4);
    // A corner index out of range returns a value that no corner angle can have.
    EXPECT_EQ(kTri.GetCornerAngle(3), -3.0 * kPi);

    MFrame frame;
    // The frame starts at corner 0, with its first axis along side 0 and its third along the
    // normal.
    ASSERT_TRUE(kTri.GetFrame(frame, false));
    EXPECT_EQ(frame.GetOrigin(), SMat(0.0, 0.0, 1.0));
    EXPECT_EQ(frame.GetAxis(0), SMat(1.0, 0.0, 0.0));
    EXPECT_EQ(frame.GetAxis(2), SMat(0.0, 0.0, 1.0));
    EXPECT_TRUE(frame.GetOrientation());

    // Corners on one line leave no normal and no weights, and even a point on that line is located
    // outside. Dist still works, measuring to the edges.
    const Triangle3D flat(SMat(), SMat(1.0, 0.0, 0.0), SMat(2.0, 0.0, 0.0));
    SMat n;
    EXPECT_FALSE(flat.GetNormal(n));
    EXPECT_FALSE(flat.GetBaricentrCoords(SMat(), w));
    EXPECT_EQ(flat.GetPointLocation(SMat(0.5, 0.0, 0.0), nullptr), SimplPointBase::locnOutside);
    EXPECT_NEAR(flat.Dist(SMat(0.5, 3.0, 0.0)), 3.0, 1e-15);
}

TEST(Triangle3D, SegmentsAndLinesThroughIt)
{
    SimplIntersInfo info;
    EXPECT_EQ(kTri.CalcIntersectionSegment(Segment(SMat(1.0, 1.0, 0.0), SMat(1.0, 1.0, 3.0)), info), 1);
    EXPECT_EQ(info.m_hit[0].m_eLocn, SimplPointBase::locnInside);
    EXPECT_NEAR(info.m_hit[0].m_pt.Dist(SMat(1.0, 1.0, 1.0)), 0.0, 1e-15);
    // The parameter is the length from the segment's start at z = 0 to the plane at z = 1.
    EXPECT_NEAR(info.m_segPt[0].m_dParam, 1.0, 1e-15);
    EXPECT_EQ(info.m_segPt[0].m_eLocn, Segment::locnBetween);

    // The first segment crosses the plane outside the outline; the second stays above the plane.
    EXPECT_EQ(kTri.CalcIntersectionSegment(Segment(SMat(3.0, 3.0, 0.0), SMat(3.0, 3.0, 3.0)), info), 0);
    EXPECT_EQ(kTri.CalcIntersectionSegment(Segment(SMat(1.0, 1.0, 2.0), SMat(1.0, 1.0, 3.0)), info), 0);
    // Through a side, ending on the triangle: the end counts only with its option.
    const Segment ending(SMat(2.0, 0.0, 0.0), SMat(2.0, 0.0, 1.0));
    EXPECT_EQ(kTri.CalcIntersectionSegment(ending, info), 1);
    EXPECT_EQ(info.m_hit[0].m_eLocn, SimplPointBase::locnSide);
    EXPECT_EQ(info.m_segPt[0].m_eLocn, Segment::locnEnd);
    // The other contact rule is unchanged; only hits at the ends of the segment are now dropped.
    info.SetOption(SimplIntersInfo::optionEnds, false);
    EXPECT_EQ(kTri.CalcIntersectionSegment(ending, info), 0);

    // In the plane: entry and exit with the coplanar option, nothing without it.
    const Segment across(SMat(-1.0, 1.0, 1.0), SMat(5.0, 1.0, 1.0));
    EXPECT_EQ(kTri.CalcIntersectionSegment(across, info), 0);
    info.SetOption(SimplIntersInfo::optionCoplanar, true);
    ASSERT_EQ(kTri.CalcIntersectionSegment(across, info), 2);
    EXPECT_NEAR(info.m_hit[0].m_pt.Dist(SMat(0.0, 1.0, 1.0)), 0.0, 1e-9);
    EXPECT_NEAR(info.m_hit[1].m_pt.Dist(SMat(3.0, 1.0, 1.0)), 0.0, 1e-9);
    // At height y = 1 the segment enters through side 2 at x = 0 and leaves through side 1 at x =
    // 3, so the hits follow its direction.
    EXPECT_EQ(info.m_hit[0].m_nIndex, 2);
    EXPECT_EQ(info.m_hit[1].m_nIndex, 1);

    EXPECT_EQ(kTri.CalcIntersection(Lineal(SMat(1.0, 2.0, 9.0), SMat(0.0, 0.0, 1.0)), info), 1);
    // Lines have no ends, so the signed length may be negative: from z = 9 back to z = 1 is -8.
    EXPECT_NEAR(info.m_segPt[0].m_dParam, -8.0, 1e-15);
    EXPECT_EQ(kTri.CalcIntersection(Lineal(SMat(1.0, 2.0, 9.0), SMat(1.0, 0.0, 0.0)), info), 0);

    SMat exit;
    // The direction rises out of the plane, but the exit point is found within it, along (1, 0,
    // 0).
    EXPECT_EQ(kTri.GetEdgePointIndirection(Lineal(SMat(1.0, 1.0, 1.0), SMat(1.0, 0.0, 0.5)), exit), 1);
    EXPECT_NEAR(exit.Dist(SMat(3.0, 1.0, 1.0)), 0.0, 1e-15);
    // The start is already on side 0 and points outward, so there is no exit ahead.
    EXPECT_EQ(kTri.GetEdgePointIndirection(Lineal(SMat(2.0, 0.0, 1.0), SMat(0.0, -1.0, 0.0)), exit), -1);
}

TEST(SimplPoint, SticksToCornersAndSides)
{
    SimplPoint sp(SMat(4.0 - 1e-12, 1e-12, 1.0));
    EXPECT_TRUE(sp.StickToCornerModify(kTri, SimplPoint::kStickInTolerance));
    // Sticking replaces the point by the exact vertex, not merely by one nearer to it.
    EXPECT_EQ(sp.m_pt, kTri.GetVertex(1));
    EXPECT_EQ(sp.m_eLocn, SimplPointBase::locnCorner);
    SimplPoint far(SMat(2.0, 1e-9, 1.0));
    EXPECT_FALSE(far.StickToCornerModify(kTri, SimplPoint::kStickInTolerance));
    EXPECT_FALSE(far.StickToSide(0, kTri));
    // The point is 1e-9 off side 0, so its own tolerance decides: the default refused it, 1e-8
    // accepts it.
    far.m_dTol = 1e-8;
    EXPECT_TRUE(far.StickToSide(0, kTri));
    EXPECT_EQ(far.m_pt, SMat(2.0, 0.0, 1.0));
    // The side parameter is a length from the side's first corner, here half of 4.
    EXPECT_DOUBLE_EQ(far.m_dSideParam, 2.0);
    EXPECT_TRUE(far.IsOnEdge(true));
    EXPECT_EQ(far.GetNearestSide(0, kTri, true), 0);
    EXPECT_DOUBLE_EQ(SimplPoint(SMat(1.0, 3.0, 1.0)).CalcDistToSide(2, kTri), 1.0);

    SMat p(2.0, -0.5, 1.0);
    SimplPoint record;
    // The point is 0.5 outside side 0 and within the limit of 1; the call moves p itself and
    // describes the result in the record.
    EXPECT_EQ(kTri.SnapToSides(p, 1.0, &record), 0);
    EXPECT_EQ(p, SMat(2.0, 0.0, 1.0));
    EXPECT_EQ(record.m_eLocn, SimplPointBase::locnSide);
}

} // namespace
} // namespace svgeom
