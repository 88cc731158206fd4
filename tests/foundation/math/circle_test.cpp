/*
 * Tests the sampling of a circle in space, given by an axis line and a radius. The reference
 * direction fixes where the samples start and is both input and output: its part in the plane is
 * written back on success.
 */
#include "svgeom/foundation/math/circle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

TEST(Circle, SamplesRunCounterClockwiseFromTheReferenceWithOutwardDirections)
{
    const Circle circle(Lineal(SMat(1, 2, 3), SMat(0, 0, 2)), 2.0);
    SMat reference(1, 0, 5); // only its part in the circle's plane counts
    Lineal samples[4];
    ASSERT_TRUE(circle.GetSampling(4, reference, samples));
    EXPECT_TRUE(reference.Is(SMat(1, 0, 0))) << "the direction used is written back";
    const SMat expected[] = {SMat(3, 2, 3), SMat(1, 4, 3), SMat(-1, 2, 3), SMat(1, 0, 3)};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(samples[j].GetOrigin().Is(expected[j], 1e-12));
        // The offset from the centre has length 2, so dividing by the radius gives a unit vector.
        EXPECT_TRUE(samples[j].GetDirection().Is((expected[j] - SMat(1, 2, 3)) / 2.0, 1e-12));
    }
}

TEST(Circle, AZeroReferenceIsChosenAndOneAlongTheAxisRefused)
{
    const Circle circle(Lineal(SMat(), SMat(1, 1, 0)), 1.0);
    SMat reference;
    Lineal samples[3];
    ASSERT_TRUE(circle.GetSampling(3, reference, samples));
    // Which perpendicular is picked is left open; only its length and its right angle to the axis
    // are checked.
    EXPECT_NEAR(reference.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(reference.Prod(SMat(1, 1, 0)), 0.0, 1e-12);
    SMat along(2, 2, 0);
    EXPECT_FALSE(circle.GetSampling(3, along, samples));
    EXPECT_TRUE(along.Is(SMat(2, 2, 0))) << "a refusal writes nothing";
    EXPECT_FALSE(circle.GetSampling(0, reference, samples));
}

} // namespace
} // namespace svgeom
