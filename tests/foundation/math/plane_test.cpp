/*
 * Checks how a plane sorts points to its sides, measures and projects them, combines the sides of
 * two segment ends, and mirrors points and vectors. Tables of cases drive the first two tests. The
 * last one works on a plane given by its equation and ends with a zero normal, whose invalid state
 * a copy must keep.
 */
#include "svgeom/foundation/math/plane.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(Plane, LocatesPointsOnItsSides)
{
    const Plane plane(SMat(0.0, 0.0, 2.0), SMat(0.0, 0.0, 5.0)); // z = 2, normal +z
    struct Case
    {
        SMat p;
        Plane::ELocn locn;
        double dist;
    };
    // The last two rows bracket the tolerance: 1e-11 off the plane still counts as on it, 1e-9 no
    // longer does.
    const Case cases[] = {
        {SMat(7.0, -3.0, 5.0), Plane::locnFront, 3.0},
        {SMat(0.0, 0.0, -1.0), Plane::locnBehind, 3.0},
        {SMat(4.0, 4.0, 2.0 + 1e-11), Plane::locnOn, 1e-11},
        {SMat(4.0, 4.0, 2.0 - 1e-9), Plane::locnBehind, 1e-9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plane.GetPointLocation(c.p), c.locn);
        SMat foot;
        EXPECT_NEAR(plane.Dist(c.p, &foot), c.dist, 1e-15); // unsigned
        EXPECT_NEAR(foot[2], 2.0, 1e-15);
        EXPECT_DOUBLE_EQ(foot[0], c.p[0]);
    }
}

TEST(Plane, CombinesSegmentEnds)
{
    using P = Plane;
    struct Case
    {
        P::ELocn a, b;
        P::ESegmLocn combined;
    };
    const Case cases[] = {
        {P::locnBehind, P::locnFront, P::segmCrossing},
        {P::locnFront, P::locnBehind, P::segmCrossing},
        {P::locnOn, P::locnFront, P::segmFront},
        {P::locnBehind, P::locnOn, P::segmBehind},
        {P::locnOn, P::locnOn, P::segmOn},
        {P::locnUndefined, P::locnFront, P::segmUndefined},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::GetSegmLocn(c.a, c.b), c.combined) << c.a << " " << c.b;
    }
}

TEST(Plane, EquationMirrorAndTheInvalidState)
{
    const Plane plane(0.0, 0.0, 2.0, -4.0); // z = 2
    double abcd[4];
    // The equation comes back with a unit normal: (0, 0, 2, -4) divided by 2 gives (0, 0, 1, -2).
    plane.GetPlaneEquation(abcd);
    EXPECT_DOUBLE_EQ(abcd[2], 1.0);
    EXPECT_DOUBLE_EQ(abcd[3], -2.0);
    SMat p(1.0, 1.0, 5.0);
    plane.Mirror(p);
    EXPECT_EQ(p, SMat(1.0, 1.0, -1.0));
    SMat v(1.0, 1.0, 5.0);
    // A vector has no position, so only its normal part flips, 5 to -5; the point above went to 2
    // * 2 - 5 = -1.
    plane.MirrorVector(v);
    EXPECT_EQ(v, SMat(1.0, 1.0, -5.0));

    const Plane invalid(0.0, 0.0, 0.0, 1.0);
    EXPECT_FALSE(invalid.IsValid());
    const Plane copy = invalid;
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.GetPointLocation(SMat()), Plane::locnUndefined);
}

} // namespace
} // namespace svgeom
