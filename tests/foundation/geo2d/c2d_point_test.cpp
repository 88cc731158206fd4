/*
 * Checks a plane point that holds its pair of numbers either as x and y or as radius and angle,
 * with a flag that says which. The conversions change the pair in place, so indexed access gives
 * different numbers before and after. Each point also carries its own stack of saved states, which
 * include the form; a copy starts with an empty stack.
 */
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(C2DPoint, PolarFormRoundTrips)
{
    C2DPoint point(-3, 4);
    EXPECT_TRUE(point.ToPolar());
    EXPECT_FALSE(point.IsCartesian());
    EXPECT_DOUBLE_EQ(point[0], 5);
    EXPECT_DOUBLE_EQ(point[1], std::atan2(4, -3));
    EXPECT_DOUBLE_EQ(point.Norm(), 5);
    // The argument names the wanted form, so false asks for polar. Converting a second time would
    // treat the radius 5 as an x coordinate.
    point.MakeCartesian(false); // already polar: unchanged
    EXPECT_DOUBLE_EQ(point[0], 5);
    point.MakeCartesian(true);
    EXPECT_TRUE(point.IsCartesian());
    EXPECT_NEAR(point.X(), -3, 1e-14);
    EXPECT_NEAR(point.Y(), 4, 1e-14);

    C2DPoint origin;
    // The origin has no direction, which the false result reports; the form changes to polar all
    // the same.
    EXPECT_FALSE(origin.ToPolar());
    EXPECT_TRUE(origin == 0.0);
    EXPECT_FALSE(origin.IsCartesian());
}

TEST(C2DPoint, SetAutoKeepsThePointsForm)
{
    C2DPoint polar(1, 0);
    polar.ToPolar();
    // The values are given as x and y. With true the point keeps its polar form and stores radius
    // 2 and angle π/2; with false it takes over the Cartesian form.
    polar.SetAuto(0, 2, true);
    EXPECT_FALSE(polar.IsCartesian());
    EXPECT_DOUBLE_EQ(polar[0], 2);
    EXPECT_DOUBLE_EQ(polar[1], kPi / 2);
    polar.SetAuto(0, 2, false);
    EXPECT_TRUE(polar.IsCartesian());
    EXPECT_EQ(polar.Y(), 2);
}

TEST(C2DPoint, AnglesTurnCounterClockwise)
{
    struct Case
    {
        C2DPoint a, b;
        double oriented;
    };
    // A half turn has to come out as +π, even when y is -0.0, for which a plain atan2 gives -π.
    // The angle of 1e-11 would vanish in an arc cosine, since its cosine rounds to 1.
    const Case cases[] = {
        {{1, 0}, {0, 1}, kPi / 2},  {{1, 0}, {0, -1}, -kPi / 2}, {{1, 0}, {-1, 0}, kPi},    {{1, 0}, {2, 0}, 0},
        {{0, 1}, {-1, 0}, kPi / 2}, {{1, 0}, {1, 1e-11}, 1e-11}, {{1, 0}, {-1, -0.0}, kPi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.a.GetAngleOriented(c.b), c.oriented, 1e-15);
        EXPECT_NEAR(c.a.Angle(c.b), std::abs(c.oriented), 1e-15);
    }

    C2DPoint p(1, 0);
    p.Rotate(kPi / 2);
    EXPECT_NEAR(p.X(), 0, 1e-15);
    EXPECT_NEAR(p.Y(), 1, 1e-15);
    C2DPoint n;
    // With true the vector turns a quarter to the left, so (2, 3) becomes (-3, 2); with false it
    // turns to the right.
    n.MakeOrtho(C2DPoint(2, 3), true);
    EXPECT_EQ(n, C2DPoint(-3, 2));
    n.MakeOrtho(C2DPoint(2, 3), false);
    EXPECT_EQ(n, C2DPoint(3, -2));
}

TEST(C2DPoint, StackRestoresSavedStatesInOrder)
{
    C2DPoint point(1, 1);
    EXPECT_EQ(point.GetStackCount(), 0);
    point.Push();
    point.Set(2, 2);
    point.Push();
    point.ToPolar();
    EXPECT_EQ(point.GetStackCount(), 2);
    // The polar form of the same place counts as different from the saved Cartesian (2, 2).
    EXPECT_TRUE(point.PopDifferent());
    EXPECT_EQ(point, C2DPoint(2, 2));
    point.Push();
    // The answer is false because nothing changed, yet the entry is removed: the next Pop already
    // reaches (1, 1).
    EXPECT_FALSE(point.PopDifferent());
    point.Pop();
    EXPECT_EQ(point, C2DPoint(1, 1));
    point.Pop(); // empty: nothing happens
    EXPECT_EQ(point, C2DPoint(1, 1));

    point.Push();
    EXPECT_EQ(C2DPoint(point).GetStackCount(), 0); // a copy takes no saved states
    point.SetData(5);
    C2DPoint copy(9, 9);
    // The result tells whether the coordinates changed, not the data. The first copy turns (9, 9)
    // into (1, 1). The second finds equal coordinates and answers false, although it does take
    // over the 5.
    EXPECT_TRUE(copy.Copy(point, false));
    EXPECT_EQ(copy.GetData(), 0U);
    EXPECT_FALSE(copy.Copy(point, true));
    EXPECT_EQ(copy.GetData(), 5U);
    EXPECT_EQ(copy.GetStackCount(), 0);
}

} // namespace
} // namespace svgeom
