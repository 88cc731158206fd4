/*
 * Checks whether a box meets the endless prism that a rectangle sweeps along its normal. The cube
 * is turned against the global axes, so a test of aligned bounds alone would give wrong answers.
 * Square looks down on it from above, and the second test looks from the side.
 */
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/rectangle3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

/// The cube [−1, 1]³ turned an eighth about z: a diamond of half-diagonal √2 seen from above.
BoxEx TurnedCube()
{
    BoxEx box;
    box.SetAll(-1.0, 1.0);
    // The arc tangent of 1 is an eighth of a full turn, which brings the vertical edges at (±1,
    // ±1) onto the x and y axes.
    box.GetFrame().Rotate(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)), std::atan(1.0));
    return box;
}

Rectangle3D Square(double x0, double x1, double y0, double y1)
{
    Rectangle3D rect;
    // The plane z = 5 lies well above the cube's top at 1, so a hit can come only from the sweep
    // along the normal.
    rect.GetFrame().SetOrigin(SMat(0, 0, 5));
    rect.GetRange(0).Set(x0, x1);
    rect.GetRange(1).Set(y0, y1);
    return rect;
}

TEST(BoxExPrism, TheTurnedFacesSeparateWhatTheAlignedBoundsWouldNot)
{
    const BoxEx box = TurnedCube();
    struct Case
    {
        const char* name;
        Rectangle3D rect;
        bool meets;
    };
    // From above the diamond is |x| + |y| <= 1.414. The corner (1.0, 0.0) gives 1.0 and meets it.
    // The corner (1.2, 1.2) gives 2.4 and misses, although 1.2 is within the aligned bounds.
    const Case cases[] = {
        {"over the middle", Square(-0.1, 0.1, -0.1, 0.1), true},
        {"over a corner", Square(1.0, 1.1, 0.0, 0.1), true},
        {"beside an edge, inside the aligned bounds", Square(1.2, 1.3, 1.2, 1.3), false},
        {"far away", Square(3.0, 4.0, 0.0, 1.0), false},
        {"empty", Rectangle3D(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.IsIntersection(c.rect), c.meets);
    }
}

TEST(BoxExPrism, APrismAcrossTheBoxMeetsItWhateverItsHeight)
{
    const BoxEx box = TurnedCube();
    Rectangle3D side;
    // Normal along x, spanning y and z.
    side.GetFrame().SetAxis(0, SMat(0, 1, 0));
    // Axis 1 is global z, so the rectangle's second range is a range of heights. The three axes y,
    // z, x form a right-handed frame.
    side.GetFrame().SetAxis(1, SMat(0, 0, 1));
    side.GetFrame().SetAxis(2, SMat(1, 0, 0));
    side.GetFrame().SetOrigin(SMat(-50, 0, 0));
    side.GetRange(0).Set(-0.1, 0.1);
    side.GetRange(1).Set(0.9, 1.2);
    EXPECT_TRUE(box.IsIntersection(side));
    // The cube's top is at 1: heights from 0.9 reached below it, heights from 1.1 pass over it.
    side.GetRange(1).Set(1.1, 1.2);
    EXPECT_FALSE(box.IsIntersection(side));
}

} // namespace
} // namespace svgeom
