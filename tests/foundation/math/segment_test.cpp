/*
 * Measures one segment of length 4 on the x axis against points, other segments, infinite lines
 * and planes, and then changes the ends of a second segment. The distance calls can also return
 * the nearest points and a SegmentPoint, which tells where on the segment the nearest point lies.
 * Parameters are lengths measured from the start, so they run from 0 to 4 here and not from 0 to
 * 1.
 */
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/segment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

// From (0, 0, 0) to (4, 0, 0).
const Segment kSegment(SMat(0.0, 0.0, 0.0), SMat(4.0, 0.0, 0.0));

TEST(Segment, LocatesAndMeasuresPoints)
{
    struct Case
    {
        const char* name;
        SMat p;
        Segment::ELocn locn;
        double dist;
        double param;               // signed length of the nearest point
        Segment::ELocn nearestLocn; // where the nearest point lies
    };
    // A point 1e-11 from the start is located as the start, yet its parameter stays 1e-11 and is
    // not rounded to 0. Past an end the nearest point is that end: (7, 4, 0) is offset from (4, 0,
    // 0) by (3, 4), which gives distance 5 and parameter 4.
    const Case cases[] = {
        {"between", SMat(1.0, 0.0, 0.0), Segment::locnBetween, 0.0, 1.0, Segment::locnBetween},
        {"start", SMat(1e-11, 0.0, 0.0), Segment::locnStart, 0.0, 1e-11, Segment::locnStart},
        {"end", SMat(4.0, 0.0, 0.0), Segment::locnEnd, 0.0, 4.0, Segment::locnEnd},
        {"beside", SMat(2.0, 3.0, 4.0), Segment::locnOff, 5.0, 2.0, Segment::locnBetween},
        {"beyond the end", SMat(7.0, 4.0, 0.0), Segment::locnOff, 5.0, 4.0, Segment::locnEnd},
        {"before the start", SMat(-3.0, 0.0, 0.0), Segment::locnOff, 3.0, 0.0, Segment::locnStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kSegment.GetLocation(c.p), c.locn);
        SMat nearest;
        SegmentPoint where;
        EXPECT_NEAR(kSegment.Dist(c.p, &nearest, &where), c.dist, 1e-12);
        EXPECT_NEAR(where.m_dParam, c.param, 1e-15);
        EXPECT_EQ(where.m_eLocn, c.nearestLocn);
        // This is the length of the whole segment, whatever the point.
        EXPECT_EQ(where.m_dLength, 4.0);
    }
}

TEST(Segment, DistancesToSegmentsAndLines)
{
    struct Case
    {
        const char* name;
        SMat p, q;
        double dist;
        double param;
    };
    // In the first row the segments cross at x = 1 when seen from above but lie 2 apart in z. In
    // the third the nearest points are the ends (4, 0, 0) and (7, 4, 0), so the distance is 5.
    const Case cases[] = {
        {"crossing above", SMat(1.0, -1.0, 2.0), SMat(1.0, 1.0, 2.0), 2.0, 1.0},
        {"parallel", SMat(1.0, 3.0, 0.0), SMat(2.0, 3.0, 0.0), 3.0, 1.0},
        {"end to end", SMat(7.0, 4.0, 0.0), SMat(9.0, 4.0, 0.0), 5.0, 4.0},
        {"touching", SMat(2.0, 0.0, 0.0), SMat(2.0, 0.0, 3.0), 0.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Segment other(c.p, c.q);
        SMat onThis;
        SMat onOther;
        SegmentPoint where;
        EXPECT_NEAR(kSegment.DistSegm(other, &onThis, &onOther, &where), c.dist, 1e-12);
        // The two returned points must themselves be as far apart as the reported distance.
        EXPECT_NEAR(onThis.Dist(onOther), c.dist, 1e-12);
        EXPECT_NEAR(kSegment.SquareDistSegment(other), c.dist * c.dist, 1e-12);
        EXPECT_NEAR(other.DistSegm(kSegment), c.dist, 1e-12);
        // For the parallel pair any parameter from 1 to 2 is equally near, so the choice is left
        // open.
        if (c.name != std::string("parallel")) {
            EXPECT_NEAR(where.m_dParam, c.param, 1e-12);
        }
    }
    // An infinite line passes where its segment would not.
    const Lineal line(SMat(2.0, 0.0, 5.0), SMat(0.0, 0.0, 1.0));
    SMat onThis;
    SMat onLine;
    EXPECT_NEAR(kSegment.Dist(line, &onThis, &onLine), 0.0, 1e-15);
    EXPECT_NEAR(onThis[0], 2.0, 1e-15);
    // The line comes nearest at (9, 0, 0), which is 5 past the end at x = 4.
    EXPECT_NEAR(kSegment.Dist(Lineal(SMat(9.0, 1.0, 0.0), SMat(0.0, 1.0, 0.0)), &onThis), 5.0, 1e-15);
}

TEST(Segment, Intersections)
{
    SMat p;
    SegmentPoint where;
    // The answer has three values: true for a single crossing point, false for none, and undefined
    // when the segments overlap and no single point exists.
    EXPECT_EQ(kSegment.GetIntesection(Segment(SMat(3.0, -1.0, 0.0), SMat(3.0, 1.0, 0.0)), p, &where), eTriTrue);
    EXPECT_NEAR(p.Dist(SMat(3.0, 0.0, 0.0)), 0.0, 1e-15);
    EXPECT_EQ(where.m_eLocn, Segment::locnBetween);
    EXPECT_EQ(kSegment.GetIntesection(Segment(SMat(3.0, -1.0, 1.0), SMat(3.0, 1.0, 1.0)), p), eTriFalse);
    EXPECT_EQ(kSegment.GetIntesection(Segment(SMat(3.0, 0.0, 0.0), SMat(6.0, 0.0, 0.0)), p), eTriUndef); // overlap

    RangeR1 overlap;
    // The overlap is given in parameters of kSegment, in rising order although the other segment
    // runs backwards.
    EXPECT_TRUE(kSegment.GetCollinearIntersSet(Segment(SMat(6.0, 0.0, 0.0), SMat(3.0, 0.0, 0.0)), &overlap));
    EXPECT_TRUE(overlap.Is(3.0, 4.0));
    // Touching at one shared end is not an overlap.
    EXPECT_FALSE(kSegment.GetCollinearIntersSet(Segment(SMat(4.0, 0.0, 0.0), SMat(6.0, 0.0, 0.0))));

    // Only ends strictly on opposite sides answer.
    const Plane plane(SMat(1.0, 0.0, 0.0), SMat(1.0, 0.0, 0.0));
    ASSERT_EQ(kSegment.GetIntersectionPlane(plane, p), 1);
    EXPECT_NEAR(p.Dist(SMat(1.0, 0.0, 0.0)), 0.0, 1e-15);
    // This plane passes through the start of the segment, so the ends are not strictly on opposite
    // sides.
    EXPECT_EQ(kSegment.GetIntersectionPlane(Plane(SMat(), SMat(1.0, 0.0, 0.0)), p), 0);
    EXPECT_EQ(kSegment.GetLocation(plane), Plane::segmCrossing);
}

TEST(Segment, EndsDirectionAndTheDegenerateCase)
{
    Segment s(SMat(1.0, 1.0, 1.0), SMat(1.0, 1.0, 4.0));
    EXPECT_EQ(s.GetDirection(), SMat(0.0, 0.0, 1.0));
    s.SwapDirection();
    EXPECT_EQ(s.GetP(), SMat(1.0, 1.0, 4.0));
    EXPECT_EQ(s.GetDirection(), SMat(0.0, 0.0, -1.0));
    // P is (1, 1, 4) after the swap, so going 3 towards z = 10 puts Q at z = 7.
    EXPECT_TRUE(s.SetQ(SMat(1.0, 1.0, 10.0), true)); // keeps the length of 3
    EXPECT_EQ(s.GetQ(), SMat(1.0, 1.0, 7.0));
    // An end equal to P gives no direction, so the call reports failure.
    EXPECT_FALSE(s.SetQ(SMat(1.0, 1.0, 4.0)));
    // P is the nearest point, at an offset of (3, 4, 0).
    EXPECT_DOUBLE_EQ(s.Dist(SMat(4.0, 5.0, 4.0)), 5.0);
    EXPECT_EQ(s.GetLocation(SMat(1.0, 1.0, 4.0)), Segment::locnStart);
}

} // namespace
} // namespace svgeom
