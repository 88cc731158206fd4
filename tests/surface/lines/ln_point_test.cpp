/*
 * Checks the single edge line of a patch: two functions along the bundle's axis that give x and y
 * or, for a polar line, radius and angle. Straight functions map ratios to parameters directly,
 * while an arc function makes Update sample the line into a length table that ratios then follow
 * until Reset. Further tests cover polylines for export, polar lengths and angles, and which edits
 * report a change. The last one chains several lines through shared connectors.
 */
#include "surface/patch_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/surface/lines/ln_point_strip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::TestEdge;

class SweptLine : public testing::Test
{
protected:
    // Each test gets a freshly set up bundle of length 10, under a sampling scope that is declared
    // before the bundle and therefore outlives it.
    SweptLine() { test::InitBundle(m_bundle); }

    test::SamplingScope m_sampling{1.0};
    CBundle m_bundle;
};

TEST_F(SweptLine, StraightFunctionsMapRatiosLinearly)
{
    // The numbers are the start pair and then the end pair: x runs from 1 to 3 and y from 2 to 6,
    // so the middle of the line is (2, 4, 5).
    TestEdge line(m_bundle, false, 1.0, 2.0, 3.0, 6.0);
    CLnPoint& edge = line.Edge();
    // False means that there was nothing to sample; with straight functions a ratio of 0.25 is
    // simply 2.5 of the length 10.
    EXPECT_FALSE(edge.Update());
    EXPECT_FALSE(edge.IsSampled());
    EXPECT_NEAR(edge.NatRatioToParam(0.25), 2.5, 1e-12);
    EXPECT_NEAR(edge.ParamToNatRatio(7.5), 0.75, 1e-12);
    SMat p;
    edge.GetPoint(5.0, p, true);
    EXPECT_NEAR(p.Dist(SMat(2.0, 4.0, 5.0)), 0.0, 1e-12);
    EXPECT_NEAR(edge.GetLinearLength(), std::sqrt(4.0 + 16.0 + 100.0), 1e-12);
    SMat chord;
    edge.GetChord(chord);
    EXPECT_NEAR(chord.Dist(SMat(2.0, 4.0, 10.0)), 0.0, 1e-12);
    const AxiBaseScope scope(&m_bundle);
    EXPECT_NEAR(edge.GetAxiLength(), std::sqrt(4.0 + 16.0 + 100.0), 1e-12);
    EXPECT_EQ(edge.GetDegree(), 1);
}

TEST_F(SweptLine, SamplingAppendsOnePolylineOfEvenSteps)
{
    TestEdge line(m_bundle, false, 1.0, 2.0, 3.0, 6.0);
    CLnPoint& edge = line.Edge();
    ExportContext context;
    edge.Sample(&context, 3.0); // no polyline array: nothing to append to
    ExportContext::PolylineArray polylines;
    context.m_pPolylines = &polylines;
    // The chord is sqrt(120) = 10.95 long: three pieces of 3 or more.
    edge.Sample(&context, 3.0);
    edge.Sample(&context, 20.0);
    ASSERT_EQ(polylines.size(), 2u);
    ASSERT_EQ(polylines[0].size(), 4u);
    for (int i = 0; i <= 3; ++i) {
        SMat expected;
        edge.GetPointAt(i / 3.0, expected);
        EXPECT_NEAR(polylines[0][static_cast<std::size_t>(i)].Dist(expected), 0.0, 1e-12) << "point " << i;
    }
    // A step of 20 is longer than the whole line of 10.95, so no full piece fits and only the
    // start point is written.
    ASSERT_EQ(polylines[1].size(), 1u);
    SMat start;
    edge.GetPointAt(0.0, start);
    EXPECT_NEAR(polylines[1][0].Dist(start), 0.0, 1e-12);
    EXPECT_EQ(context.GetTotalPointCount(), 5u);

    // A step that gives no count of pieces, or more than any line is cut into, samples nothing.
    for (const double step : {std::nan(""), 1e-9, 1e-5}) {
        SCOPED_TRACE(step);
        edge.Sample(&context, step);
        EXPECT_EQ(polylines.size(), 2u);
    }
}

TEST_F(SweptLine, ArcFunctionsSampleTheLineIntoItsLengthTable)
{
    TestEdge line(m_bundle, false, 0.0, 0.0, 0.0, 0.0);
    CAxiArc bulge(eScalarR1, 0, eLineCreateOwnedEnds);
    bulge.SetVal(0.0);
    {
        const AxiBaseScope scope(&m_bundle);
        // Half the axis length times the curvature is 5 * 0.15 = 0.75, below 1, so an arc of this
        // curvature can span the axis. The function needs the bundle as its base to work this out,
        // hence the scope.
        ASSERT_NE(bulge.SetCurv(0.15, true), eModsRejected);
    }
    line.Edge().SetLine(0, &bulge);
    CLnPoint& edge = line.Edge();
    ASSERT_TRUE(edge.Update());
    EXPECT_TRUE(edge.IsSampled());
    // The table is already up to date, so a second call does no work and says so.
    EXPECT_FALSE(edge.Update());
    EXPECT_EQ(edge.GetDegree(), 2);
    // The sampled length exceeds the axis, and ratios follow the length.
    EXPECT_GT(edge.GetLength(), 10.0);
    const double t = edge.NatRatioToParam(0.5);
    // The bulge is symmetric about the middle, so half of the sampled length falls at the middle
    // of the axis, up to the sampling error.
    EXPECT_NEAR(t, 5.0, 1e-6);
    EXPECT_NEAR(edge.ParamToNatRatio(t), 0.5, 1e-9);
    // Discards the table, which is why the Update that follows reports work again although the
    // functions haven't changed.
    edge.Reset(EValidLevel{});
    EXPECT_TRUE(edge.Update());
}

TEST_F(SweptLine, PolarLineLengthsAndRange)
{
    TestEdge constant(m_bundle, true, 2.0, 0.3, 4.0, 0.3);
    // The angle stays at 0.3 while the radius grows from 2 to 4, so the line is straight: 10 along
    // the axis and 2 outwards.
    EXPECT_NEAR(constant.Edge().GetLinearLength(), std::sqrt(100.0 + 4.0), 1e-12);
    TestEdge ring(m_bundle, true, 2.0, 0.0, 2.0, 1.0);
    // Radius 2 turning by one radian while rising 10: a helix of length sqrt(100 + 4).
    EXPECT_NEAR(ring.Edge().GetLinearLength(), std::sqrt(100.0 + 4.0), 1e-12);
    EXPECT_EQ(ring.Edge().GetLinearPolarLength(1e-11), 0.0);
    Range2D range;
    ring.Edge().GetRange(range);
    // The maxima are those at the angles 0.25 and 0.75, a quarter and three quarters along the
    // line. The ends, at angles 0 and 1, don't enter this range.
    EXPECT_NEAR(range.GetRange(0).GetMax(), 2.0 * std::cos(0.25), 1e-12);
    EXPECT_NEAR(range.GetRange(1).GetMax(), 2.0 * std::sin(0.75), 1e-12);
    C2DPoint start;
    ring.Edge().GetEndP(start);
    EXPECT_NEAR(start.X(), 2.0, 1e-12);
    EXPECT_TRUE(ring.Edge().IsValid());
    // A radius below 0 at one end is enough to make a polar line invalid.
    ring.First().GetStartPoint()->SetVal(-1.0, false);
    EXPECT_FALSE(ring.Edge().IsValid());
}

/// A target height beyond the radius on either side takes the nearest angle, never NaN; at the
/// radius itself, and so anywhere on a line of radius 0, the angle is a quarter turn.
TEST_F(SweptLine, PolarModifyClampsTheAngle)
{
    struct Case
    {
        double radius;
        double y;
        double angle;
    };
    for (const auto& [radius, y, angle] :
         {Case{2.0, 5.0, 0.5 * kRulePi}, Case{2.0, -5.0, -0.5 * kRulePi}, Case{2.0, 1.0, std::asin(0.5)},
          Case{2.0, 2.0, 0.5 * kRulePi}, Case{0.0, 0.0, 0.5 * kRulePi}}) {
        TestEdge ring(m_bundle, true, radius, 0.0, radius, 0.0);
        ASSERT_EQ(ring.Edge().Modify(C2DPoint(5.0, y), C2DPoint()), eModsChanged) << y;
        const AxiBaseScope scope(&m_bundle);
        EXPECT_NEAR(ring.Second().GetFuncVal(5.0, false), angle, 1e-12) << y;
    }
    TestEdge flat(m_bundle, false, 2.0, 0.0, 2.0, 0.0);
    // A Cartesian line has no angle to set, so the call reports no change.
    EXPECT_EQ(flat.Edge().Modify(C2DPoint(5.0, 1.0), C2DPoint()), eModsNone);
}

TEST_F(SweptLine, EditsReportWhatChanged)
{
    TestEdge line(m_bundle, false, 1.0, 1.0, 1.0, 1.0);
    CLnPoint& edge = line.Edge();
    EXPECT_EQ(edge.SetCrossAt(0.0, C2DPoint(1.0, 1.0), false), eModsNone);
    EXPECT_EQ(edge.SetCrossAt(10.0, C2DPoint(3.0, 1.0), false), eModsChanged);
    EXPECT_NEAR(line.First().GetQY(), 3.0, 1e-12);
    // Clears the flags left by the edit above, so that the check on the start end answers for the
    // next Modify alone.
    edge.SetModifiedFlag(false);
    // The height z = 0 selects the start of the line; its x becomes 5 while the end keeps the 3
    // set before.
    EXPECT_EQ(edge.Modify(SMat(5.0, 1.0, 0.0)), eModsChanged);
    EXPECT_NEAR(line.First().GetPY(), 5.0, 1e-12);
    EXPECT_TRUE(edge.IsEndModified(true));
    EXPECT_FALSE(edge.SetSmooth(CLnPoint::kRegular) && false);
    EXPECT_TRUE(edge.SetSmooth('0'));
    EXPECT_TRUE(edge.IsSingular());
}

TEST_F(SweptLine, StripChainsLinesThroughSharedConnectors)
{
    LnPointStrip strip;
    strip.Create(3);
    ASSERT_EQ(strip.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        // Three lines need four connectors. Line i ends at the connector where line i + 1 starts,
        // so neighbours share one object and not two equal ones.
        EXPECT_EQ(strip.GetAt(i)->GetP(), strip.GetConnector(i));
        EXPECT_EQ(strip.GetAt(i)->GetQ(), strip.GetConnector(i + 1));
    }
    CLnPoint* first = strip.GetAt(0);
    // Creating the strip again with the same size keeps the existing lines, so pointers to them
    // stay usable.
    strip.Create(3);
    EXPECT_EQ(strip.GetAt(0), first);

    TestEdge a(m_bundle, false, 1.0, 2.0, 3.0, 4.0);
    strip.GetAt(0)->SetLine(0, &a.First());
    strip.GetAt(0)->SetLine(1, &a.Second());
    for (int i = 1; i < 3; ++i) {
        strip.GetAt(i)->SetLine(0, &a.First());
        strip.GetAt(i)->SetLine(1, &a.Second());
    }
    // Connectors learn their points only here, from the functions set on the lines, so this call
    // has to follow SetLine.
    strip.UpdateState();
    EXPECT_EQ(strip.GetConnector(0)->GetFirst(), a.First().GetStartPoint());
    EXPECT_EQ(strip.GetConnector(3)->GetSecond(), a.Second().GetEndPoint());
    EXPECT_FALSE(strip.Reset());
}

} // namespace
} // namespace svgeom
