/*
 * Tests the line classes through the parameter they share, arc length from the start. Polylines,
 * ellipses, infinite lines and sub-curves are sampled at known lengths and compared with exact
 * points. Later tests cover copying, the ICurve interface, which runs from 0 to 1 instead, and the
 * height range of a line inside a rectangle's prism. Most lines are held in LinePtr, which gives
 * back the creator's reference, so the reference counts checked here start at one.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/foundation/shapes/line_sub_curve.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/foundation/shapes/sampled_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace svgeom {
namespace {

/// Releases the creator's reference of a line when the test lets go of it.
struct LineRelease
{
    // Lines are reference counted, so the pointer drops its one reference and leaves alone an
    // object that others still hold.
    void operator()(Line* line) const { line->Release(); }
};
template <typename T>
using LinePtr = std::unique_ptr<T, LineRelease>;

/// The unit square (0,0), (1,0), (1,1), (0,1), closed.
LinePtr<SampledLine> UnitSquare()
{
    LinePtr<SampledLine> line(new SampledLine);
    // Point 0 is not set below: the tests rely on it being at the origin once the count is set.
    line->SetPointCount(4);
    line->SetPoint(1, 1, 0, 0);
    line->SetPoint(2, 1, 1, 0);
    line->SetPoint(3, 0, 1, 0);
    line->SetClosed(true);
    return line;
}

/// The arc length of the ellipse by a fine polyline, independent of the line's own table.
double PolylineLengthOfEllipse(double a, double b)
{
    // Chords fall short of the arc they span, but with this many steps the total error stays below
    // the 1e-8 that the ellipse test allows.
    constexpr int kSteps = 200000;
    double length = 0.0;
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = kTwoPi * i / kSteps;
        const double t1 = kTwoPi * (i + 1) / kSteps;
        length += std::hypot(a * (std::cos(t1) - std::cos(t0)), b * (std::sin(t1) - std::sin(t0)));
    }
    return length;
}

TEST(SampledLine, IsParametrisedByArcLengthAndClosesWithoutRepeatingItsStart)
{
    auto square = UnitSquare();
    EXPECT_DOUBLE_EQ(square->GetLength(), 4.0);
    struct Case
    {
        double t;
        SMat expected;
    };
    // Each side is 1 long, so 1.5 is halfway up the second side and 3.75 is three quarters down
    // the closing one. At 4.0 the line is back at its start.
    for (const Case& c : {Case{0.0, SMat(0, 0, 0)}, Case{1.5, SMat(1, 0.5, 0)}, Case{2.5, SMat(0.5, 1, 0)},
                          Case{3.75, SMat(0, 0.25, 0)}, Case{4.0, SMat(0, 0, 0)}}) {
        SCOPED_TRACE(c.t);
        SMat point;
        square->GetPoint(c.t, point);
        EXPECT_TRUE(point.Is(c.expected, 1e-12));
    }
    Lineal tangent;
    square->GetTangent(3.5, tangent);
    EXPECT_TRUE(tangent.GetDirection().Is(SMat(0, -1, 0), 1e-12)) << "the closing segment runs back to the start";

    std::vector<double> parameters;
    // Steps of 0.5 over a length of 4 give 0.0 to 3.5; 4.0 would repeat the start point. Once
    // open, the length is 3 and the samples 0.0 to 3.0 make seven.
    EXPECT_EQ(square->GetSamplingArray(0.5, parameters), 8) << "the end of a closed line is left out";
    EXPECT_DOUBLE_EQ(parameters.back(), 3.5);
    square->SetClosed(false);
    EXPECT_DOUBLE_EQ(square->GetLength(), 3.0);
    EXPECT_EQ(square->GetSamplingArray(0.5, parameters), 7) << "an open line keeps both ends";
    EXPECT_DOUBLE_EQ(parameters.back(), 3.0);
}

TEST(SampledLine, TableTangentsHalveTheTurnAndFollowTheEndSegments)
{
    auto square = UnitSquare();
    // Component of a unit vector at 45 degrees. At corner 1 the directions (1, 0) and (0, 1) meet,
    // and their bisector is (h, h).
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(square->GetTableTangent(1).Is(SMat(h, h, 0), 1e-12));
    EXPECT_TRUE(square->GetTableTangent(0).Is(SMat(h, -h, 0), 1e-12)) << "closed: the last segment comes in";
    // Without the closing segment an end point has one neighbour, so its tangent is the direction
    // of that one segment.
    square->SetClosed(false);
    EXPECT_TRUE(square->GetTableTangent(0).Is(SMat(1, 0, 0), 1e-12));
    EXPECT_TRUE(square->GetTableTangent(3).Is(SMat(-1, 0, 0), 1e-12));
    EXPECT_DOUBLE_EQ(square->GetTableParameter(2), 2.0);
    // The nearest point is (0.5, 0, 0) on the bottom side: 0.25 away in the plane and 3 above it.
    EXPECT_NEAR(square->Dist(SMat(0.5, 0.25, 3)), std::hypot(0.25, 3.0), 1e-12);

    // One point makes no segment, so the line counts as empty and has no direction to report.
    SampledLine single;
    single.SetPointCount(1);
    EXPECT_TRUE(single.IsEmpty());
    EXPECT_TRUE(single.GetTableTangent(0).IsZero());
}

TEST(LineEllipse, RunsByArcLengthFromItsMajorVertex)
{
    LinePtr<LineEllipse> circle(new LineEllipse(1.0, 1.0));
    EXPECT_NEAR(circle->GetLength(), kTwoPi, 1e-12);
    SMat point;
    circle->GetPoint(kPi / 2, point);
    EXPECT_TRUE(point.Is(SMat(0, 1, 0), 1e-12)) << "counter-clockwise about +z";

    LinePtr<LineEllipse> ellipse(new LineEllipse(3.0, 1.0));
    // By symmetry each quarter of the ellipse has the same arc length, so length / 4 and length /
    // 2 must land exactly on vertices, although equal angles would not give equal lengths in
    // between.
    const double length = ellipse->GetLength();
    EXPECT_NEAR(length, PolylineLengthOfEllipse(3.0, 1.0), 1e-8);
    ellipse->GetPoint(length / 4, point);
    EXPECT_TRUE(point.Is(SMat(0, 1, 0), 1e-9)) << "a quarter of the length reaches the minor vertex";
    ellipse->GetPoint(length / 2, point);
    EXPECT_TRUE(point.Is(SMat(-3, 0, 0), 1e-9));
    // Equal steps of the parameter are equal chords on a short scale.
    SMat p0;
    SMat p1;
    SMat p2;
    ellipse->GetPoint(1.0, p0);
    ellipse->GetPoint(1.001, p1);
    ellipse->GetPoint(5.0, p2);
    // At this scale the chord and the arc differ by far less than 1e-9, even where the ellipse
    // bends most.
    EXPECT_NEAR(p0.Dist(p1), 0.001, 1e-9);
    Lineal tangent;
    ellipse->GetTangent(5.0, tangent);
    EXPECT_TRUE(tangent.GetOrigin().Is(p2, 1e-12));
    EXPECT_NEAR(tangent.GetDirection().Norm(), 1.0, 1e-12);
    EXPECT_TRUE(ellipse->IsClosed());
    Box box;
    ASSERT_TRUE(ellipse->GetDims(box));
    EXPECT_TRUE(box.GetUpper().Is(SMat(3, 1, 0)));
}

TEST(LineInfinite, HasNoEndAndNoParameterRange)
{
    // The direction is given with length 2 and stored as a unit vector. That keeps the parameter a
    // true distance: 2.0 leads from (1, 2, 3) to (1, 4, 3).
    LinePtr<LineInfinite> ray(new LineInfinite(SMat(1, 2, 3), SMat(0, 2, 0), /*ray=*/true));
    EXPECT_TRUE(ray->IsRay());
    EXPECT_TRUE(ray->GetDirection().Is(SMat(0, 1, 0)));
    EXPECT_FALSE(ray->IsEmpty());
    SMat point;
    ray->GetPoint(2.0, point);
    EXPECT_TRUE(point.Is(SMat(1, 4, 3)));
    RangeR1 range;
    // With no finite range there is nothing to divide into samples or to cut a piece from, so the
    // calls below answer zero and null.
    EXPECT_FALSE(ray->GetParameterRange(range));
    std::vector<double> parameters;
    EXPECT_EQ(ray->GetSamplingArray(1.0, parameters), 0);
    EXPECT_EQ(ray->CreateSubCurve(RangeR1(0, 1)), nullptr);
    EXPECT_FALSE(ray->SetDirection(SMat())) << "a zero direction is refused";
}

TEST(LineSubCurve, FollowsItsPieceOfTheWholeLineWithTheCornersKept)
{
    auto square = UnitSquare();
    // The new line arrives with one reference, which LinePtr takes over. Its own parameter starts
    // at zero, so 0.0 on the piece is 0.5 on the square and 2.0 is 2.5.
    LinePtr<Line> piece(square->CreateSubCurve(RangeR1(0.5, 2.5)));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->GetRefCount(), 1u);
    EXPECT_DOUBLE_EQ(piece->GetLength(), 2.0);
    EXPECT_FALSE(piece->IsClosed());
    SMat point;
    piece->GetPoint(0.0, point);
    EXPECT_TRUE(point.Is(SMat(0.5, 0, 0)));
    piece->GetPoint(2.0, point);
    EXPECT_TRUE(point.Is(SMat(0.5, 1, 0)));
    std::vector<double> parameters;
    // A step of 10 is longer than the piece, so what remains is its two ends and the corners.
    // Corners at 1 and 2 on the square become 0.5 and 1.5 on the piece.
    ASSERT_EQ(piece->GetSamplingArray(10.0, parameters), 4);
    EXPECT_EQ(parameters, (std::vector<double>{0.0, 0.5, 1.5, 2.0})) << "the corners at 1 and 2 stay";

    square->SetPoint(1, 5, 0, 0);
    piece->GetPoint(2.0, point);
    EXPECT_TRUE(point.Is(SMat(0.5, 1, 0))) << "the piece holds its own copy of the whole";
    // Moving the corner has stretched the square to a length of about 11.1, still short of 20.
    EXPECT_EQ(square->CreateSubCurve(RangeR1(20, 30)), nullptr) << "a range beyond the line";
}

TEST(Line, ReplicasAreIndependentAndCopiesNeedTheSameClass)
{
    auto square = UnitSquare();
    LinePtr<Line> copy(square->Replicate());
    EXPECT_EQ(copy->GetRefCount(), 1u);
    // Replicating takes no reference on the source; the two lines share neither count nor points.
    EXPECT_EQ(square->GetRefCount(), 1u);
    square->SetPoint(2, 7, 7, 7);
    EXPECT_TRUE(static_cast<SampledLine*>(copy.get())->GetTablePoint(2).Is(SMat(1, 1, 0)));

    LineEllipse ellipse(2.0, 1.0);
    // The class is compared before anything is taken over: a polyline cannot be copied into an
    // ellipse, while the polyline replica below accepts it and gets the moved point.
    EXPECT_FALSE(ellipse.Copy(*square));
    EXPECT_TRUE(copy->Copy(*square));
    EXPECT_TRUE(static_cast<SampledLine*>(copy.get())->GetTablePoint(2).Is(SMat(7, 7, 7)));
}

TEST(Line, AnswersICurveByRelativeArcLength)
{
    auto square = UnitSquare();
    // The interface pointer holds a reference of its own, so the count is two until Reset gives it
    // back.
    ComPtr<ICurve> curve = Query<ICurve>(square.get());
    ASSERT_TRUE(curve);
    EXPECT_EQ(square->GetRefCount(), 2u);
    double x = 0;
    double y = 0;
    double z = 0;
    // The interface takes a fraction of the length: 0.625 of 4 is 2.5, the middle of the top side.
    // A fraction above 1 is refused, not clamped.
    ASSERT_EQ(curve->GetPoint(0.625, &x, &y, &z), status::kOk);
    EXPECT_NEAR(x, 0.5, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    EXPECT_EQ(curve->GetPoint(1.5, &x, &y, &z), status::kBadArgument);
    VARIANT_BOOL closed = kVariantFalse;
    EXPECT_EQ(curve->IsClosed(&closed), status::kOk);
    EXPECT_EQ(closed, kVariantTrue);
    double length = 0;
    EXPECT_EQ(curve->GetLength(&length), status::kOk);
    EXPECT_DOUBLE_EQ(length, 4.0);
    // Leads from the interface back to the same object, and leaves no extra reference behind, as
    // the count after Reset shows.
    EXPECT_EQ(ObjectFromInterfaceAs<SampledLine>(curve.Get()), square.get());
    curve.Reset();
    EXPECT_EQ(square->GetRefCount(), 1u);

    LinePtr<LineInfinite> infinite(new LineInfinite);
    curve = Query<ICurve>(infinite.get());
    EXPECT_EQ(curve->GetPoint(0.5, &x, &y, &z), status::kLockNotTaken) << "no relative arc length without an end";
}

TEST(Line, PrismRangeIsTheHeightOfThePartInsideTheRectangle)
{
    LinePtr<SampledLine> line(new SampledLine);
    line->SetPointCount(2);
    // The line climbs at 45 degrees in the xz plane, so z equals x along it. Limiting x to -1..1
    // therefore limits the height to -1..1 as well.
    line->SetPoint(0, -4, 0, -4);
    line->SetPoint(1, 4, 0, 4);
    Rectangle3D rect;
    rect.GetRange(0).Set(-1, 1);
    rect.GetRange(1).Set(-1, 1);
    RangeR1 range;
    ASSERT_TRUE(line->GetPrizmIntersectionRange(rect, range));
    EXPECT_TRUE(range.Is(-1.0, 1.0, 1e-12));
    // The line stays at y = 0, so a rectangle spanning y from 2 to 3 has no part of it inside its
    // prism.
    rect.GetRange(1).Set(2, 3);
    EXPECT_FALSE(line->GetPrizmIntersectionRange(rect, range));
}

} // namespace
} // namespace svgeom
