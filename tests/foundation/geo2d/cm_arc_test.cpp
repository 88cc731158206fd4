/*
 * Checks circular arcs given by two end points and a signed curvature, where positive values run
 * counter-clockwise from the first end to the second. Half the chord times the curvature is the
 * sine of half the central angle, and its size may not exceed 1, the semicircle; that limit drives
 * the clamps, the rejections and the ranges. Operations that change an arc answer whether it
 * changed, and some save the old state first so that Pop can undo them. End points are either
 * owned by the arc or borrowed from the caller, which decides who deletes them.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/foundation/math/range2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(CMArc, ArcOverTenWithCurvatureMinusATenth)
{
    // R = 10 and a chord of 10: the centre lies 5√3 below the chord, the bulge rises above it.
    CMArc arc(C2DPoint(0, 2), C2DPoint(10, 2), -0.1);
    EXPECT_TRUE(arc.Init());
    EXPECT_NEAR(arc.GetValAt(5), 3.339746, 1e-6);
    // The arc spans 60°, so at its left end it rises at 30°, whose tangent is 0.57735.
    EXPECT_NEAR(arc.GetDerivativeAt(0), 0.577350, 1e-6);
    EXPECT_NEAR(arc.GetDerivativeAt(5), 0, 1e-12);
    // The curvature -0.1 times half the chord, 5, gives -0.5. Twice its arc sine is the central
    // angle, -π/3, and the radius 10 times π/3 is the length.
    EXPECT_NEAR(arc.GetDiatricity(), -0.5, 1e-15);
    EXPECT_NEAR(arc.GetCentralAngle(), -kPi / 3, 1e-15);
    EXPECT_NEAR(arc.GetLength(), 10 * kPi / 3, 1e-12);

    CMLine level(C2DPoint(0, 3), C2DPoint(10, 3));
    std::array<C2DPoint, 2> points;
    // The centre lies at y = -6.660254, so the line runs 9.660254 above it. The root of 100 -
    // 93.3205 is 2.584471, which puts the hits at 5 ± 2.584471.
    ASSERT_EQ(arc.Intersect(level, points), 2);
    EXPECT_NEAR(points[0].X(), 2.415529, 1e-6);
    EXPECT_NEAR(points[1].X(), 7.584471, 1e-6);
    EXPECT_NEAR(points[0].Y(), 3, 1e-12);

    double at = 0;
    // The first argument selects the axis, 1 for y, and the pointer receives where along the other
    // axis the extreme lies.
    EXPECT_NEAR(arc.GetMaxVal(1, &at), 10 - 5 * std::sqrt(3.0) + 2, 1e-12);
    EXPECT_NEAR(at, 5, 1e-12);
    EXPECT_NEAR(arc.GetMinVal(1, &at), 2, 1e-15);
    Range2D extent;
    arc.GetRange(extent);
    EXPECT_NEAR(extent.GetRange(1).GetMax(), 12 - 5 * std::sqrt(3.0), 1e-12);
    EXPECT_EQ(extent.GetRange(0), RangeR1(0, 10));
}

TEST(CMArc, PositiveCurvatureRunsCounterClockwise)
{
    const double r = 3;
    // The chord is 6 and the curvature 1/3, so the product with half the chord is exactly 1: a
    // semicircle, the largest arc allowed.
    CMArc arc(C2DPoint(r, 0), C2DPoint(-r, 0), 1 / r);
    EXPECT_EQ(arc.GetDiatricity(), 1);
    C2DPoint middle;
    arc.GetPoint(0.5, middle);
    EXPECT_NEAR(middle.X(), 0, 1e-15);
    EXPECT_NEAR(middle.Y(), r, 1e-15);
    EXPECT_TRUE(arc.Insident(C2DPoint(0, r)));
    // The point (0, -r) lies on the full circle but not on the arc, so being on the carrier is not
    // enough.
    EXPECT_FALSE(arc.Insident(C2DPoint(0, -r)));
    C2DPoint tangent;
    arc.GetTangentAt(0, tangent);
    EXPECT_NEAR(tangent.Y(), 1, 1e-15); // leaving (r, 0) upwards, counter-clockwise

    CMArc bent(C2DPoint(r, 0), C2DPoint(-r, 0), 0);
    // The straight arc is bent through a point that only the semicircle reaches. Its polar form
    // then has the origin as centre and a span of π.
    EXPECT_EQ(bent.MakeNearest(C2DPoint(0, r), false), eModsChanged);
    EXPECT_NEAR(bent.GetCurv(), 1 / r, 1e-15);
    C2DPoint centre;
    double radius = 0;
    double a0 = 0;
    double a1 = 0;
    ASSERT_TRUE(bent.GetPolarForm(centre, radius, a0, a1));
    EXPECT_NEAR(centre.Norm(), 0, 1e-15);
    EXPECT_NEAR(radius, r, 1e-15);
    EXPECT_NEAR(a1 - a0, kPi, 1e-15);
}

/// Every operation on straight arcs and zero chords answers something finite and sensible.
TEST(CMArc, StraightArcsAndZeroChordsWorkEverywhere)
{
    struct Case
    {
        const char* name;
        C2DPoint p, q;
        double k;
    };
    // These cases tempt formulas to divide by zero: by the curvature when straight, by the chord
    // when both ends coincide, and by the difference in x when vertical. A curvature of 2 on a
    // zero chord still gives half the chord times the curvature as 0.
    const Case cases[] = {
        {"straight", {0, 0}, {4, 2}, 0},
        {"zero chord", {1, 1}, {1, 1}, 0},
        {"zero chord, curved", {1, 1}, {1, 1}, 2},
        {"vertical straight", {2, 0}, {2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMArc arc(c.p, c.q, c.k);
        const double chord = c.p.Dist(c.q);
        EXPECT_TRUE(arc.Init());
        EXPECT_TRUE(arc.IsValidGeometry());
        EXPECT_EQ(arc.GetDiatricity(), 0);
        EXPECT_NEAR(arc.GetLength(), chord, 1e-15);
        EXPECT_NEAR(arc.GetCentralAngle(), 0, 1e-15);

        C2DPoint middle;
        arc.GetPoint(0.5, middle);
        EXPECT_NEAR(middle.Dist((c.p + c.q) / 2), 0, 1e-15);
        const double value = arc.GetValAt(middle.X());
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_TRUE(std::isfinite(arc.GetDerivativeAt(middle.X())));
        // On a vertical or zero chord neither a value at x nor a slope is defined by the ends, so
        // only finiteness is required there.
        if (c.p.X() != c.q.X()) {
            EXPECT_NEAR(value, middle.Y(), 1e-12);
            EXPECT_NEAR(arc.GetDerivativeAt(middle.X()), (c.q.Y() - c.p.Y()) / (c.q.X() - c.p.X()), 1e-12);
        }

        C2DPoint foot;
        const C2DPoint probe = middle + C2DPoint(0.3, -0.4);
        // On a zero chord the distance is that to the single point, 0.5 for the offset (0.3,
        // -0.4). Otherwise the query without a foot serves as reference, so asking for the foot
        // must not alter the distance.
        EXPECT_NEAR(arc.Dist(probe, &foot, false, false), chord == 0 ? 0.5 : arc.Dist(probe, nullptr, false, false),
                    1e-12);
        EXPECT_GE(arc.Dist(middle, &foot, true, true), 0);
        EXPECT_NEAR(arc.Dist(middle, &foot, true, true), 0, 1e-12);

        std::array<C2DPoint, 2> points;
        // The line runs diagonally through the middle and is parallel to none of the chords. Even
        // a zero chord has to count as one hit.
        CMLine across(middle + C2DPoint(-1, 1), middle + C2DPoint(1, -1));
        EXPECT_EQ(arc.Intersect(across, points), 1);
        EXPECT_NEAR(points[0].Dist(middle), 0, 1e-12);

        double at = 0;
        EXPECT_NEAR(arc.GetMinVal(1, &at), std::min(c.p.Y(), c.q.Y()), 1e-15);
        EXPECT_NEAR(arc.GetMaxVal(0, &at), std::max(c.p.X(), c.q.X()), 1e-15);

        std::vector<double> xs;
        EXPECT_TRUE(arc.Sample(0.5, xs));
        EXPECT_FALSE(xs.empty());
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
        std::vector<Vertex2D> samples;
        arc.Sample(samples, 0.5);
        for (const Vertex2D& v : samples) {
            // Normals need unit length on a zero chord too, where there is no direction to
            // normalise.
            EXPECT_NEAR(std::hypot(v.m_nx, v.m_ny), 1, 1e-12);
        }

        EXPECT_FALSE(arc.MakeValid());
        // From here on the steps change the arc, and each starts from what the one before left
        // behind. The queries above have to come first, as they expect the curvature of the case.
        EXPECT_GE(arc.MakeNearest(middle + C2DPoint(0, 0.1), false), eModsNone);
        EXPECT_TRUE(std::isfinite(arc.GetCurv()));
        EXPECT_TRUE(arc.IsValidGeometry());
        // Returns the arc to straight after the possible bend, before its end is modified.
        EXPECT_TRUE(arc.SetCurv(0, true));
        EXPECT_GE(arc.ModifyEnd(false, c.q, false), eModsNone);
        CMLine level(C2DPoint(-10, 5), C2DPoint(10, 5));
        EXPECT_GE(arc.TouchLine(level, nullptr), CMArc::kTouchNone);
        EXPECT_TRUE(std::isfinite(arc.GetCurv()));
    }
}

TEST(CMArc, PointsLieOnTheCarrierAndFeetFindThemAgain)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200; ++i) {
        const C2DPoint p(coordinate(random), coordinate(random));
        const C2DPoint q(coordinate(random), coordinate(random));
        // The factor 2 / chord is the largest curvature with a minor arc, so each draw is valid.
        // With a chord of 4 and a draw of 0.5 the curvature is 0.25, and half the chord times it
        // is 0.5.
        const double k = unit(random) * 2 / p.Dist(q);
        CMArc arc(p, q, k);
        C2DPoint end;
        arc.GetPoint(1, end);
        ASSERT_NEAR(end.Dist(q), 0, 1e-11);
        for (double t : {0.0, 0.25, 0.6, 1.0}) {
            C2DPoint point;
            arc.GetPoint(t, point);
            C2DPoint foot;
            ASSERT_NEAR(arc.Dist(point, &foot, true, true), 0, 1e-11);
            // In this call the foot comes back in the arc's own coordinates, and its second one is
            // the parameter t along the arc.
            ASSERT_NEAR(foot.Y(), t, 1e-9);
            ASSERT_TRUE(arc.Insident(point, 1e-9));
        }
        // A point pushed off along the normal is as far as it was pushed.
        C2DPoint point;
        C2DPoint normal;
        arc.GetPoint(0.5, point);
        arc.GetRightHandNormalNatural(0.5, normal);
        ASSERT_NEAR(arc.Dist(point + normal * 0.01, nullptr, false, true), 0.01, 1e-10);
        // Reversal keeps the arc.
        CMArc reversed(q, p, k);
        reversed.Reverse();
        reversed.Reverse();
        // Swapped ends with the opposite sign of curvature describe the same arc run backwards, so
        // parameter 0.3 on one is 0.7 on the other.
        CMArc back(q, p, -k);
        C2DPoint a;
        C2DPoint b;
        arc.GetPoint(0.3, a);
        back.GetPoint(0.7, b);
        ASSERT_NEAR(a.Dist(b), 0, 1e-11);
    }
}

TEST(CMArc, ValidityProjectabilityAndClamps)
{
    CMArc arc(C2DPoint(0, 0), C2DPoint(2, 0), 1);
    EXPECT_TRUE(arc.IsValidGeometry());
    EXPECT_TRUE(arc.IsProjectable(0));  // a semicircle: |k| = 2L/c² exactly
    EXPECT_FALSE(arc.IsProjectable(1)); // L = 0 along y
    // The limit is 2 / chord = 1. With the check requested, 1.5 is refused and the curvature stays
    // as it was.
    EXPECT_FALSE(arc.SetCurv(1.5, true));
    EXPECT_EQ(arc.GetCurv(), 1);
    // A curvature above the limit by 0.5e-10 still passes, so rounding at the semicircle does not
    // make an arc invalid.
    EXPECT_TRUE(arc.SetCurv(1 + 0.5e-10, true));
    EXPECT_TRUE(arc.IsValid());
    // Without the check the value is stored as it is, and Init fails until MakeValid brings it
    // back to 1. The second MakeValid has nothing to do and answers false.
    EXPECT_TRUE(arc.SetCurv(1.5, false));
    EXPECT_FALSE(arc.IsValidGeometry());
    EXPECT_FALSE(arc.Init());
    EXPECT_TRUE(arc.MakeValid());
    EXPECT_EQ(arc.GetCurv(), 1);
    EXPECT_FALSE(arc.MakeValid());

    // Quarter circles lie exactly on the projectable limit.
    CMArc quarter(C2DPoint(0, 0), C2DPoint(1, 1), -1);
    EXPECT_TRUE(quarter.IsProjectable(0));
    EXPECT_EQ(quarter.MakeProjectable(0), eModsNone);
    // The chord is √2, so curvatures up to 1.414 are valid, but along x the limit is 2 · 1 / 2 =
    // 1. The curvature -1.2 is thus a valid arc that is not a function of x, and it is reduced to
    // -1 with its sign kept.
    quarter.SetCurv(-1.2, true);
    EXPECT_EQ(quarter.MakeProjectable(0), eModsChanged);
    EXPECT_DOUBLE_EQ(quarter.GetCurv(), -1);
    CMArc backwards(C2DPoint(1, 0), C2DPoint(0, 0), 0.1);
    // This arc runs towards -x. No choice of curvature makes it run forward, so the request is
    // rejected instead of clamped.
    EXPECT_EQ(backwards.MakeProjectable(0), eModsRejected);
}

TEST(CMArc, BendingThroughAPointAndMovingAnEnd)
{
    CMArc arc(C2DPoint(0, 0), C2DPoint(2, 0), 0);
    // (1, 2) subtends an acute angle: no minor arc reaches it.
    EXPECT_EQ(arc.Modify(C2DPoint(1, 2), false), eModsRejected);
    EXPECT_EQ(arc.GetCurv(), 0);
    // The true argument saves the state before the change, which is what the Pop below returns to.
    EXPECT_EQ(arc.MakeNearest(C2DPoint(1, 2), true), eModsChanged);
    EXPECT_EQ(arc.GetCurv(), -1); // the semicircle bulging towards the point, on the left
    EXPECT_TRUE(arc.IsModified());
    arc.Pop();
    EXPECT_EQ(arc.GetCurv(), 0);
    // The point lies 0.5 below a chord of 2, so the radius is (1 + 0.25) / (2 · 0.5) = 1.25 and
    // the curvature 0.8. A bulge to the right of the direction of travel is positive.
    EXPECT_EQ(arc.Modify(C2DPoint(1, -0.5), false), eModsChanged);
    EXPECT_TRUE(arc.Insident(C2DPoint(1, -0.5)));
    EXPECT_GT(arc.GetCurv(), 0);

    // Moving Q closer keeps k; moving it far reduces k to the semicircle.
    CMArc moved(C2DPoint(0, 0), C2DPoint(2, 0), 0.5);
    // A chord of 3 allows curvatures up to 2/3, so 0.5 stays. A chord of 8 allows 0.25 at most.
    EXPECT_EQ(moved.ModifyEnd(false, C2DPoint(3, 0), true), eModsChanged);
    EXPECT_EQ(moved.GetCurv(), 0.5);
    EXPECT_EQ(moved.ModifyEnd(false, C2DPoint(8, 0), true), eModsChanged);
    EXPECT_DOUBLE_EQ(moved.GetCurv(), 0.25);
    // Moving the end to where it already lies changes nothing and saves nothing, so one Pop each
    // is enough to get back.
    EXPECT_EQ(moved.ModifyEnd(false, C2DPoint(8, 0), true), eModsNone);
    // The arc saves its curvature and the end point its coordinates on separate stacks. Popping
    // only one of them would pair a curvature with the wrong chord.
    moved.Pop();
    moved.GetQ()->Pop();
    EXPECT_EQ(moved.GetCurv(), 0.5);
    EXPECT_EQ(moved.GetQ()->X(), 3);
    // Without end points there is nothing to move, so the call is rejected.
    CMArc open(eLineCreateNoEnds);
    EXPECT_EQ(open.ModifyEnd(true, C2DPoint(1, 1), false), eModsRejected);
}

TEST(CMArc, TouchingALine)
{
    CMArc arc(C2DPoint(0, 2), C2DPoint(10, 2), 0);
    // The line touches the top of the arc with curvature -0.1 over this chord, at y = 3.339746.
    // Starting from straight, TouchLine has to find that curvature.
    CMLine top(C2DPoint(0, 2 + 10 - 5 * std::sqrt(3.0)), C2DPoint(10, 2 + 10 - 5 * std::sqrt(3.0)));
    C2DPoint touch;
    ASSERT_EQ(arc.TouchLine(top, &touch), CMArc::kTouchFound);
    EXPECT_NEAR(arc.GetCurv(), -0.1, 1e-12);
    EXPECT_NEAR(touch.X(), 5, 1e-12);
    std::array<C2DPoint, 2> points;
    EXPECT_EQ(arc.Intersect(top, points), 1); // a tangency counts once

    CMLine below(C2DPoint(0, 0), C2DPoint(10, 0));
    // The line lies 2 below a chord of 10, so the radius is (25 + 4) / 4 = 7.25 and the curvature
    // about 0.138, positive because the bulge points to the right.
    ASSERT_EQ(arc.TouchLine(below, nullptr), CMArc::kTouchFound);
    EXPECT_GT(arc.GetCurv(), 0);
    EXPECT_NEAR(arc.GetMinVal(1, nullptr), 0, 1e-12);
    // Too far away for a minor arc, or through an end: nothing changes.
    const double before = arc.GetCurv();
    // This line runs 18 above the chord, but over a chord of 10 even the semicircle rises only 5.
    CMLine far(C2DPoint(0, 20), C2DPoint(10, 20));
    EXPECT_EQ(arc.TouchLine(far, nullptr), CMArc::kTouchNone);
    // The line passes through the first end at (0, 2).
    CMLine throughEnd(C2DPoint(0, 2), C2DPoint(1, 5));
    EXPECT_EQ(arc.TouchLine(throughEnd, nullptr), CMArc::kTouchNone);
    EXPECT_EQ(arc.GetCurv(), before);
}

TEST(CMArc, SamplingCutsEqualPieces)
{
    CMArc arc(C2DPoint(10, 0), C2DPoint(0, 0), -0.1); // runs towards −x
    std::vector<double> xs;
    // The arc runs from 10 to 0, yet the positions have to come out in ascending order.
    ASSERT_TRUE(arc.Sample(1.0, xs));
    EXPECT_EQ(xs.front(), 0);
    EXPECT_EQ(xs.back(), 10);
    // Finding no neighbours where the first is greater than or equal to the second proves the
    // positions strictly ascending, without duplicates.
    EXPECT_TRUE(std::adjacent_find(xs.begin(), xs.end(), std::greater_equal<>()) == xs.end());
    // The length 10.47 with a step of 1 takes 11 pieces and so 12 positions. Subtracting 1e-9
    // keeps rounding from adding a piece when the length is a whole number of steps.
    const int pieces = static_cast<int>(std::ceil(arc.GetLength() - 1e-9));
    EXPECT_EQ(static_cast<int>(xs.size()), pieces + 1);
    EXPECT_FALSE(arc.Sample(0, xs));

    std::vector<Vertex2D> samples;
    CMArc small(C2DPoint(0, 0), C2DPoint(1, 0), 0.1);
    // This form returns one less than the number of pieces. A step of 10 exceeds the length, but a
    // curved arc is still halved, while the line below stays whole and gives 0.
    EXPECT_EQ(small.Sample(samples, 10), 1); // at least two pieces for an arc
    CMLine line(C2DPoint(0, 0), C2DPoint(1, 0));
    EXPECT_EQ(line.Sample(samples, 10), 0);
    EXPECT_EQ(line.Sample(samples, 0.25), 3);
    EXPECT_EQ(samples[0].m_ny, -1); // right of +x is −y
    // A step just above a third of the length fits slightly fewer than three times; that rounds up
    // to three pieces, and the result is 2.
    EXPECT_EQ(line.Sample(samples, 1.0 / 3 * (1 + 1e-12)), 2);
}

TEST(CMArc, AngleFormMayExceedAHalfTurn)
{
    CMArc arc(eLineCreateNoEnds);
    // Centre, radius and two angles describe a three-quarter turn, which a minor arc between two
    // ends cannot. At 270° the point lies the radius 2 below the centre (1, 1), at (1, -1).
    arc.Define(C2DPoint(1, 1), 2, 0, 1.5 * kPi);
    C2DPoint point;
    ASSERT_TRUE(arc.GetPointPolar(1.5 * kPi, point));
    EXPECT_NEAR(point.X(), 1, 1e-15);
    EXPECT_NEAR(point.Y(), -1, 1e-15);
    arc.Reset();
    // Reset drops the angle form, so there is no circle left to evaluate.
    EXPECT_FALSE(arc.GetPointPolar(0, point));
}

TEST(CMArc, BreakingKeepsTheCurvatureAndSharesTheMiddle)
{
    C2DPoint p(0, 0);
    C2DPoint q(2, 0);
    CMArc arc(eLineCreateNoEnds);
    // The ends live on the stack of this test and are only borrowed; the arc must not delete them.
    arc.SetP(&p);
    arc.SetQ(&q);
    // The curvature is set after the ends because its limit comes from the chord. With a chord of
    // 2, the value 1 is just allowed.
    arc.SetCurv(1, true);
    C2DPoint top;
    arc.GetPoint(0.5, top);
    // The arc itself is cut down to its first half, and the second half is returned with the old
    // end point q.
    std::unique_ptr<CMLine> second = arc.BreakAt(0.5);
    ASSERT_NE(second, nullptr);
    // The new middle point is shared by both halves and deleted by neither, so the test takes
    // ownership of it.
    std::unique_ptr<C2DPoint> middle(second->GetP());
    EXPECT_EQ(arc.GetQ(), second->GetP());
    EXPECT_EQ(second->GetQ(), &q);
    EXPECT_EQ(second->GetCurvature(), 1);
    EXPECT_NEAR(middle->Dist(top), 0, 1e-15);
    // A break at the very end would leave an empty second piece, so none is made.
    EXPECT_EQ(arc.BreakAt(1), nullptr);
}

TEST(CMArc, StackSavesCurvatures)
{
    CMArc arc(C2DPoint(0, 0), C2DPoint(2, 0), 0.5);
    EXPECT_EQ(arc.GetStackCount(), 0);
    arc.Push();
    arc.SetCurv(-0.5, true);
    EXPECT_TRUE(arc.PopDifferent());
    EXPECT_EQ(arc.GetCurv(), 0.5);
    arc.Push();
    EXPECT_FALSE(arc.PopDifferent());
    // A line has no curvature to keep. Turning it back into an arc therefore gives 0 and not the
    // 0.5 from before.
    std::unique_ptr<Elemt> line = Elemt::ChangeClass(&arc, RUNTIME_CLASS(CMLine));
    ASSERT_NE(line, nullptr);
    std::unique_ptr<Elemt> again = Elemt::ChangeClass(line.get(), RUNTIME_CLASS(CMArc));
    EXPECT_EQ(static_cast<CMArc*>(again.get())->GetCurv(), 0);
    EXPECT_EQ(*static_cast<CMArc*>(again.get())->GetQ(), C2DPoint(2, 0)); // own copies of owned ends

    // A strip's line turned into an arc keeps the same end points.
    C2DPoint p(0, 0);
    C2DPoint q(1, 0);
    CMLine borrowing(eLineCreateNoEnds);
    borrowing.SetP(&p);
    borrowing.SetQ(&q);
    // The second argument serves as the model for the class. The new arc has to hold the same
    // pointers, or a strip would lose the connection to its neighbours.
    std::unique_ptr<Elemt> upgraded = Elemt::Upgrade(&borrowing, &arc);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(static_cast<CMArc*>(upgraded.get())->GetP(), &p);
    EXPECT_EQ(static_cast<CMArc*>(upgraded.get())->GetQ(), &q);
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(CMArcRanges, CurvatureAndEndRangesKeepTheChordWithinTheDiameter)
{
    CMArc arc(C2DPoint(0, 0), C2DPoint(2, 0), 0.5); // the diameter 2/k is 4
    RangeR1 range;
    arc.GetRange(arc.GetCurvParam(), range);
    // The chord is 2, so the curvature may run up to 2 / 2 = 1 in either direction.
    EXPECT_EQ(range, RangeR1(-1, 1));
    // With y fixed at 0, the second end may move along x as far as the diameter 4 on both sides of
    // the first.
    arc.GetEndCoordRange(0, false, true, range);
    EXPECT_EQ(range, RangeR1(-4, 4));
    arc.GetEndCoordRange(1, false, true, range);
    // With x fixed at 2, y is limited by 4² - 2² = 12. The query through the end's own parameter
    // gives the same limits.
    EXPECT_NEAR(range.GetMax(), std::sqrt(12.0), 1e-15);
    arc.GetRange(arc.GetQ()->GetCoordParam(1), range);
    EXPECT_NEAR(range.GetMin(), -std::sqrt(12.0), 1e-15);

    // In polar form: Q = (2, 0) may turn about the origin while |Q − P| ≤ 4, i.e. any angle;
    // its radius runs from −4 to 4.
    arc.GetEndCoordRange(0, false, false, range);
    EXPECT_NEAR(range.GetMin(), -4, 1e-15);
    EXPECT_NEAR(range.GetMax(), 4, 1e-15);
    // Here the first end is not the origin, so turning the second about the origin changes the
    // chord and the angle is really bounded.
    CMArc away(C2DPoint(3, 0), C2DPoint(3, 1), 0.5);
    away.GetEndCoordRange(1, false, false, range);
    // Converting a copy leaves the arc's own end in Cartesian form.
    C2DPoint q = *away.GetQ();
    q.ToPolar();
    for (const double angle : {range.GetMin(), range.GetMax()}) {
        // Stores the radius and a limiting angle as a plain pair that ToCartesian then converts.
        // At both limits the chord has to equal the diameter 4.
        C2DPoint moved(q[0], angle);
        moved.ToCartesian();
        EXPECT_NEAR(moved.Dist(C2DPoint(3, 0)), 4, 1e-12);
    }
    EXPECT_TRUE(range.In(q[1]));

    // The connector of two arcs may move only as far as both allow.
    CMArc next(eLineCreateEnd);
    const std::unique_ptr<C2DPoint> nextEnd(next.GetQ()); // created for the caller, not owned
    // Both arcs now use the same point, which makes it their connector; the second arc only
    // borrows it.
    next.SetP(arc.GetQ());
    next.GetQ()->Set(3, 0);
    next.SetCurv(1, true); // diameter 2
    RangeMulti both;
    arc.GetConnectorRange(&next, both);
    ASSERT_EQ(both.GetSize(), 2);
    // The first arc allows x from -4 to 4, the second allows 2 on either side of its far end at 3,
    // thus 1 to 5. Both together leave 1 to 4.
    EXPECT_EQ(both[0], RangeR1(1, 4));
    // Detaches the borrowed connector, which belongs to the first arc, before the second arc is
    // destroyed.
    next.SetP(nullptr);

    CMLine line(C2DPoint(0, 0), C2DPoint(1, 1));
    line.GetEndRange(true, both);
    // A straight line sets no diameter, so nothing bounds its ends.
    EXPECT_EQ(both[1].GetMax(), kRangeUnbounded);
    CMArc zero(C2DPoint(1, 1), C2DPoint(1, 1), 0);
    zero.GetRange(zero.GetCurvParam(), range);
    // The limit 2 / chord has no finite value when the chord is zero, so the curvature is
    // unbounded.
    EXPECT_EQ(range.GetMax(), kRangeUnbounded);
}

} // namespace
} // namespace svgeom
