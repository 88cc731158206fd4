/*
 * Checks a flat strip of arcs and straight pieces that is built knot by knot and measured by arc
 * length. HookKnots supplies the shape shared by the first and last tests. Lengths, points and
 * tangents are compared with values worked out by hand from circles of radius 1.
 */
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"

#include "svgeom/foundation/math/lineal.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

/// A half circle of radius 1 from (0, 0) below the x axis to (2, 0), then straight up to (2, 3).
void HookKnots(LineFlatArcSplineStrip& strip)
{
    // The third value shapes the piece that leaves its knot: 1.0 over a chord of length 2 gives a
    // half circle, 0.0 a straight piece.
    strip.AddKnot(0, 0, 1.0);
    strip.AddKnot(2, 0, 0.0);
    strip.AddKnot(2, 3, 0.0);
}

TEST(LineFlatArcSplineStrip, RunsAlongItsArcsAndStraightPiecesByArcLength)
{
    LineFlatArcSplineStrip strip;
    HookKnots(strip);
    EXPECT_NEAR(strip.GetLength(), kPi + 3.0, 1e-12);
    struct Case
    {
        double t;
        SMat point;
        SMat direction;
    };
    // The arc takes up the first kPi of the length, so kPi + 1.5 lies 1.5 up the straight piece. A
    // parameter of 100 is past the end and gives the end point with its direction.
    const Case cases[] = {
        {0.0, SMat(0, 0, 0), SMat(0, -1, 0)},        {kPi / 2, SMat(1, -1, 0), SMat(1, 0, 0)},
        {kPi + 1.5, SMat(2, 1.5, 0), SMat(0, 1, 0)}, {kPi + 3.0, SMat(2, 3, 0), SMat(0, 1, 0)},
        {100.0, SMat(2, 3, 0), SMat(0, 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Lineal tangent;
        strip.GetTangent(c.t, tangent);
        EXPECT_TRUE(tangent.GetOrigin().IsSame(c.point, 1e-9));
        EXPECT_TRUE(tangent.GetDirection().IsSame(c.direction, 1e-9));
    }
}

TEST(LineFlatArcSplineStrip, AClosedStripOfTwoHalfCirclesIsACircle)
{
    LineFlatArcSplineStrip strip;
    strip.AddKnot(0, 0, 1.0);
    strip.AddKnot(2, 0, 1.0);
    // While the strip is open, the last knot's 1.0 has no piece to shape. Closing adds the second
    // half circle, back to the first knot.
    EXPECT_NEAR(strip.GetLength(), kPi, 1e-12);
    strip.SetClosed(true);
    EXPECT_TRUE(strip.IsClosed());
    EXPECT_NEAR(strip.GetLength(), 2 * kPi, 1e-12);
    SMat top;
    // The lower half ends at (2, 0) after kPi; another kPi / 2 climbs to the top of the circle.
    strip.GetPoint(1.5 * kPi, top);
    EXPECT_TRUE(top.IsSame(SMat(1, 1, 0), 1e-9));
}

TEST(LineFlatArcSplineStrip, WithoutTwoKnotsItHasNoLengthAndCopiesOnlyItsOwnKind)
{
    LineFlatArcSplineStrip strip;
    strip.AddKnot(5, 5, 0.0);
    EXPECT_EQ(strip.GetLength(), 0.0);
    // Starts away from the origin, so the check below proves that GetPoint overwrote it.
    SMat point(1, 1, 1);
    strip.GetPoint(0.5, point);
    EXPECT_TRUE(point.IsSame(SMat()));

    LineFlatArcSplineStrip hook;
    HookKnots(hook);
    // The copy replaces the knot already held, hence three knots and not four.
    ASSERT_TRUE(strip.Copy(hook));
    EXPECT_EQ(strip.GetKnotCount(), 3);
    EXPECT_NEAR(strip.GetLength(), kPi + 3.0, 1e-12);
}

} // namespace
} // namespace svgeom
