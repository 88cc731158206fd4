/*
 * Checks the patch that joins two edges by straight cross-sections, mostly in the plane y = 0
 * where each result can be worked out by hand. The fixture takes the two edges' x positions at the
 * start and an optional common shift towards the end at z = 10, and tests move single end points
 * to open, skew or collapse the patch. Points, tangents, distances and projections are covered,
 * and so are modified flags, edge ownership and merged sampling tables. Edges that meet get
 * special attention, because the cross direction vanishes there and calls either fall back or
 * throw.
 */
#include "surface/cells/matrix_fixture.h"
#include "surface/patch_fixture.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::FlatPatch;
using test::MatrixFixture;

TEST(LnLine, PointsBlendTheEdgesAlongTheAxis)
{
    FlatPatch flat(1.0, 5.0, 2.0);
    CLnLine& patch = flat.Patch();
    SMat p;
    patch.GetPointAt(0.5, 0.25, p);
    // Halfway up, the shift of 2 has moved the edges from 1 and 5 to 2 and 6. A quarter of the way
    // across gives 2 + 0.25 * 4 = 3.
    EXPECT_NEAR(p.Dist(SMat(3.0, 0.0, 5.0)), 0.0, 1e-12);
    // This call takes an axial parameter, 10.0, where the one above takes a ratio. At the end the
    // second edge stands at 5 + 2 = 7.
    patch.GetPointParamRatio(10.0, 1.0, p);
    EXPECT_NEAR(p.Dist(SMat(7.0, 0.0, 10.0)), 0.0, 1e-12);
    C2DPoint cross;
    patch.GetCrossPointAt(1.0, 0.5, cross);
    EXPECT_NEAR(cross.X(), 5.0, 1e-12);

    SMat axial;
    ASSERT_TRUE(patch.GetAxialTangent(0.5, 0.0, axial, true));
    // An edge moves 2 in x over a height of 10, so its unit direction is (2, 0, 10) divided by
    // sqrt(4 + 100).
    EXPECT_NEAR(axial.Dist(SMat(2.0, 0.0, 10.0) / std::sqrt(104.0)), 0.0, 1e-9);
    SMat normal;
    patch.GetNormalAt(0.5, 0.5, normal);
    // T_v × T_u: across is +x, along the axis mostly +z, so the normal is −y.
    EXPECT_NEAR(normal[1], -1.0, 1e-9);
}

/// A narrow patch keeps its cross direction at its ends; only edges that really meet give none.
TEST(LnLine, CrossTangentOfNarrowAndCollapsedSections)
{
    // The width is only 1e-4, which is small but still gives a definite direction along x.
    FlatPatch narrow(1.0, 1.0001);
    SMat v;
    for (const double r : {0.0, 0.5, 1.0}) {
        ASSERT_NO_THROW(narrow.Patch().GetCrossTangent(r, 0.5, v)) << r;
        EXPECT_NEAR(v[0], 1.0, 1e-9);
    }

    FlatPatch coinciding(1.0, 1.0);
    // With the edges together along the whole axis there is no section nearby to borrow a
    // direction from, so both the middle and the end throw.
    EXPECT_THROW(coinciding.Patch().GetCrossTangent(0.5, 0.5, v), GeometryException);
    EXPECT_THROW(coinciding.Patch().GetCrossTangent(0.0, 0.5, v), GeometryException);
    EXPECT_THROW(coinciding.Patch().GetNormalAt(0.5, 0.5, v), GeometryException);

    // A cone's apex: the edges meet at the start knot and open up along the axis.
    FlatPatch apex(1.0, 1.0);
    // Only the second edge's end moves, so the gap is 0 at the start and 2 at the end. The section
    // at r = 0 is still collapsed, but those above it point along x.
    apex.Q().First().GetEndPoint()->SetVal(3.0, false);
    ASSERT_NO_THROW(apex.Patch().GetCrossTangent(0.0, 0.5, v));
    EXPECT_NEAR(v[0], 1.0, 1e-9);
    SMat n;
    ASSERT_NO_THROW(apex.Patch().GetNormalAt(0.0, 0.5, n));
    EXPECT_NEAR(n[1], -1.0, 1e-9);
}

TEST(LnLine, VerticesCarryTheirParameters)
{
    FlatPatch flat(0.0, 4.0);
    // The caller owns the vertex that CreateVertex returns, hence the unique_ptr.
    std::unique_ptr<Vertex> v(flat.Patch().CreateVertex(0.5, 0.25));
    EXPECT_NEAR(v->GetPoint().Dist(SMat(1.0, 0.0, 5.0)), 0.0, 1e-12);
    EXPECT_EQ(v->GetParam().X(), 0.5);
    EXPECT_EQ(v->GetParam().Y(), 0.25);
    EXPECT_TRUE(flat.Patch().IsValidVertex(v.get()));
    // Moving the vertex 1e-6 off the plane is enough to make it invalid, while its stored
    // parameters remain as they were. Validity therefore compares the position with the surface,
    // and more tightly than 1e-6.
    v->Translate(SMat(0.0, 1e-6, 0.0));
    EXPECT_FALSE(flat.Patch().IsValidVertex(v.get()));
    EXPECT_FALSE(flat.Patch().IsValidVertex(nullptr));
}

TEST(LnLine, DistancesOnTheSurface)
{
    FlatPatch flat(0.0, 4.0);
    CLnLine& patch = flat.Patch();
    // The patch is a flat 10 by 4 rectangle, so the corner-to-corner distance is sqrt(100 + 16) =
    // 10.77.
    EXPECT_NEAR(patch.Dist(C2DPoint(0.0, 0.0), C2DPoint(1.0, 1.0)), std::hypot(10.0, 4.0), 1e-9);
    EXPECT_EQ(patch.Dist(C2DPoint(0.3, 0.3), C2DPoint(0.3, 0.3)), 0.0);
    EXPECT_NEAR(patch.DistIntegral(C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0)), 10.0, 1e-9);
    // Shorter than the simplex size over 10π: no segments at all.
    EXPECT_EQ(patch.DistIntegral(C2DPoint(0.0, 0.0), C2DPoint(0.0, 0.005)), 0.0);
    // From 0.25 to 1.0 across a width of 4 is 0.75 * 4 = 3.
    EXPECT_NEAR(patch.GetLayerLength(0.5, 0.25, 1.0), 3.0, 1e-12);
    EXPECT_NEAR(patch.GetNormL2(), 4.0, 1e-9);
    EXPECT_EQ(patch.GetCentralAngleEstim(), 0.0);
    EXPECT_EQ(patch.AdjustSampler(0.7), 0.7);
    EXPECT_EQ(patch.GetDegree(), 1);

    // This writes a global that Dist depends on, and Dist throws when it is 0, so the step comes
    // after the distances above.
    oglMaxSimplexSize = 0.0;
    EXPECT_THROW(patch.Dist(C2DPoint(0.0, 0.0), C2DPoint(1.0, 1.0)), GeometryException);
}

TEST(LnLine, EdgeDistanceSkipsTheGapAtAJoinedEnd)
{
    FlatPatch wedge(1.0, 1.0);
    // The gap now grows from 0 to 4 along the axis.
    wedge.Q().First().GetEndPoint()->SetVal(5.0, false);
    double largest = 0.0;
    // Joined at the start: the growing gap never counts, so nothing counts for the minimum.
    EXPECT_EQ(wedge.Patch().GetEdgeDistEstim(2, 0.1, &largest), 1e306);
    // At three quarters of the axis the gap is 0.75 * 4 = 3. The full gap of 4 at the end isn't
    // reported: the result is an estimate from inner points.
    EXPECT_NEAR(largest, 3.0, 1e-9);

    FlatPatch parallel(1.0, 3.0);
    EXPECT_NEAR(parallel.Patch().GetEdgeDistEstim(8, 0.1, &largest), 2.0, 1e-12);
    EXPECT_NEAR(largest, 2.0, 1e-12);
}

TEST(LnLine, DegenerateAndJoinedEdges)
{
    FlatPatch flat(1.0, 1.0);
    EXPECT_TRUE(flat.Patch().IsZeroWidth(1e-10));
    EXPECT_TRUE(flat.Patch().IsJoinedEdges(true, 1e-10));
    // The gap now runs from 0 to 0.5, with a mean of 0.25. That mean fits both answers below, not
    // zero for a tolerance of 0.1 but zero for 0.3, although the end gap is larger than 0.3.
    flat.Q().First().GetEndPoint()->SetVal(1.5, false);
    EXPECT_FALSE(flat.Patch().IsZeroWidth(0.1));
    EXPECT_TRUE(flat.Patch().IsZeroWidth(0.3));
    // False asks about the end of the axis, where the gap is 0.5; the start is still joined.
    EXPECT_FALSE(flat.Patch().IsJoinedEdges(false, 0.1));
    EXPECT_FALSE(flat.Patch().IsInfDerivEdge());
    // The second edge now moves 299 in x over a height of 10, steep enough to count as an infinite
    // derivative, while the earlier move of 0.5 wasn't.
    flat.Q().First().GetEndPoint()->SetVal(300.0, false);
    EXPECT_TRUE(flat.Patch().IsInfDerivEdge());
}

TEST(LnLine, ProjectionFindsTheParametersBack)
{
    FlatPatch flat(0.0, 4.0);
    CLnLine& patch = flat.Patch();
    C2DPoint q;
    // The point is 0.5 off the plane; its foot is at x = 1 of 4 and z = 2.5 of 10, so both ratios
    // are 0.25.
    EXPECT_NEAR(patch.ProjectToSurf(SMat(1.0, 0.5, 2.5), &q), 0.5, 1e-12);
    EXPECT_NEAR(q.X(), 0.25, 1e-12);
    EXPECT_NEAR(q.Y(), 0.25, 1e-12);
    EXPECT_EQ(patch.ProjectToSurf(SMat(1.0, 0.0, 10.5), &q, true), -1.0);
    // The height is fine here, but x = 5 lies past the second edge at 4, so the strict call
    // refuses it for its position across.
    EXPECT_EQ(patch.ProjectToSurf(SMat(5.0, 0.0, 5.0), &q, true), -1.0);
    try {
        // Without the strict flag the same height of 10.5 throws instead of returning -1, so
        // callers have to handle the two modes differently.
        patch.ProjectToSurf(SMat(1.0, 0.0, 10.5), &q);
        FAIL() << "no exception";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetMessage(), "Unreliable projection");
    }
}

// The strict projection refuses heights outside the bundle, not outside the patch's own knot
// interval: a point over the next interval has its foot on the patch's cross-section there.
TEST(LnLine, ProjectionIsStrictAboutTheBundleRange)
{
    // Two knot intervals share a bundle of length 8, so the first patch covers 0 to 4 and the
    // heights 4 to 8 belong to the next one.
    MatrixFixture surface(MatrixFixture::Constant({{0.0, 0.0}, {3.0, 0.0}}, 2), 2, 8.0, false);
    AxiBaseScope scope(&surface.Bundle());
    CLnLine& patch = *surface.Edge(0)->GetLnLine(0);
    // The next check relies on this: height 6 only tests the rule if the patch really ends at 4.
    ASSERT_NEAR(patch.GetBaseEnd(), 4.0, 1e-12);
    C2DPoint q;
    EXPECT_NEAR(patch.ProjectToSurf(SMat(1.5, 0.5, 6.0), &q, true), 0.5, 1e-12);
    EXPECT_NEAR(q.Y(), 0.5, 1e-12);
    EXPECT_EQ(patch.ProjectToSurf(SMat(1.5, 0.0, 8.5), &q, true), -1.0);
    EXPECT_THROW(patch.ProjectToSurf(SMat(1.5, 0.0, 8.5), &q), GeometryException);
}

TEST(LnLine, RectangleOfAFlatPatch)
{
    FlatPatch flat(1.0, 4.0);
    Rectangle3D rect;
    ASSERT_TRUE(flat.Patch().GetRectangle(rect));
    // The frame starts at the first edge's start point; its first axis runs across the patch for
    // 3, its second along the bundle for 10, and its third is the patch normal.
    EXPECT_NEAR(rect.GetFrame().GetOrigin().Dist(SMat(1.0, 0.0, 0.0)), 0.0, 1e-12);
    EXPECT_NEAR(rect.GetRange(0).GetMax(), 3.0, 1e-12);
    EXPECT_NEAR(rect.GetRange(1).GetMax(), 10.0, 1e-12);
    EXPECT_NEAR(rect.GetFrame().GetAxis(2).Dist(SMat(0.0, -1.0, 0.0)), 0.0, 1e-12);

    FlatPatch skew(1.0, 4.0);
    // The end is now 5 wide and the start 3, which makes a trapezoid, so no rectangle is reported.
    skew.Q().First().GetEndPoint()->SetVal(6.0, false);
    EXPECT_FALSE(skew.Patch().GetRectangle(rect));
}

TEST(LnLine, SingularityAndModifiedSides)
{
    FlatPatch flat(0.0, 1.0);
    CLnLine& patch = flat.Patch();
    EXPECT_TRUE(patch.SetSingularity('0', false));
    EXPECT_TRUE(patch.IsOwnModified());
    EXPECT_TRUE(patch.IsTopSingular());
    // Setting the same value again returns false and also clears the own modified flag: the flag
    // tells whether the latest call changed something, and doesn't accumulate.
    EXPECT_FALSE(patch.SetSingularity('0', false));
    EXPECT_FALSE(patch.IsOwnModified());

    patch.SetSideModified(CLnLine::eSideBottom, false);
    patch.SetSideModified(CLnLine::eSideTop, false);
    // The functions of both edges carry flags of their own. They are cleared together with the
    // patch's, so that the checks below see only what is set afterwards.
    for (test::TestEdge* edge : {&flat.P(), &flat.Q()}) {
        edge->First().SetModifiedFlag(false);
        edge->Second().SetModifiedFlag(false);
    }
    patch.SetModifiedFlag(false);
    EXPECT_FALSE(patch.IsModified(CLnLine::eSideTop));
    patch.SetSideModified(CLnLine::eSideEnd, true);
    EXPECT_TRUE(patch.IsModified(CLnLine::eSideEnd));
    EXPECT_FALSE(patch.IsModified(CLnLine::eSideStart));
    MMC mmc;
    mmc.m_nSides = kMmcSideOpposite;
    patch.SetModifiedFlag(&mmc, true);
    EXPECT_TRUE(patch.IsModified(CLnLine::eSideTop));
    EXPECT_FALSE(patch.IsModified(CLnLine::eSideBottom));
    // Starts at -1, which isn't a knot index, to show that the call writes its result here.
    int knot = -1;
    EXPECT_TRUE(patch.SideToStack(CLnLine::eSideTop, knot));
    EXPECT_EQ(knot, 1);
}

TEST(LnLine, ContextCollectsAGridOfPointsAndNormals)
{
    FlatPatch flat(0.0, 4.0);
    ContextPointList points;
    ObjectContext other(ObjectContext::eParamCountSimplexes);
    // The result list travels as an integer field that holds its address, so the list has to
    // outlive the call, and the cast must name the same type that the patch casts back to.
    other.m_nResult2 = reinterpret_cast<LONG_PTR>(&points);
    flat.Patch().GetContext(other);
    EXPECT_TRUE(points.empty());

    ObjectContext collect(ObjectContext::eParamCollectVertices);
    collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&points);
    flat.Patch().GetContext(collect);
    ASSERT_EQ(points.size(), 25u);
    // The 25 entries form a 5 by 5 grid, so index 6 is the second point of the second row, at
    // ratios 0.25 and 0.25: x = 1 and z = 2.5. The normal follows the position, which puts its y
    // at index 4.
    EXPECT_FLOAT_EQ(points[6][0], 1.0f);
    EXPECT_FLOAT_EQ(points[6][2], 2.5f);
    EXPECT_FLOAT_EQ(points[6][4], -1.0f);
    // Collecting must not leave its bundle behind as the global axial base, or later evaluations
    // would run against it.
    EXPECT_EQ(theState.m_pBase, nullptr);

    test::FlatPatch collapsed(1.0, 1.0);
    points.clear();
    collapsed.Patch().GetContext(collect);
    ASSERT_EQ(points.size(), 25u);
    EXPECT_FLOAT_EQ(points[6][0], 1.0f);
    // The edges coincide, so there is no normal. The grid is still complete, with 0 in place of
    // the normal's y and no exception.
    EXPECT_FLOAT_EQ(points[6][4], 0.0f);
}

/// The blend of the edges goes into an edge's functions as untransformed values, so that the
/// bundle's morphism then moves the new edge like the patch.
TEST(LnLine, EdgeCombinationStoresUntransformedValues)
{
    test::CylinderPatch cylinder(3.0, 0.0, 0.5 * kRulePi, false, 2.0);
    test::TestEdge middle(cylinder.Bundle(), true, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(cylinder.Patch().GetEdgeCombination(0.5, &middle.Edge(), true));
    const AxiBaseScope scope(&cylinder.Bundle());
    // The patch has radius 6 after the scale of 2, but the edge receives 3. Storing 6 would let
    // the morphism scale it again to 12.
    EXPECT_NEAR(middle.First().GetPY(), 3.0, 1e-9);
    EXPECT_NEAR(middle.Second().GetQY(), 0.25 * kRulePi, 1e-9);

    FlatPatch flat(0.0, 4.0);
    test::TestEdge straight(flat.Bundle(), false, 0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(flat.Patch().GetEdgeCombination(0.25, &straight.Edge(), false));
    // A quarter of the way from 0 to 4 is 1. The last argument of the call agrees with the edge's
    // kind, true for the polar edge above and false for this Cartesian one.
    EXPECT_NEAR(straight.First().GetQY(), 1.0, 1e-12);
}

TEST(LnLine, PatchOwnsOnlyTheEdgesItMade)
{
    CLnLine both(eLineCreateOwnedEnds, 0);
    ASSERT_NE(both.GetEdgeP(), nullptr);
    ASSERT_NE(both.GetEdgeQ(), nullptr);
    EXPECT_TRUE(both.OwnsAttrib());
    EXPECT_TRUE(both.GetEdgeP()->OwnsLines());
    CLnLine start(eLineCreateStart);
    EXPECT_NE(start.GetEdgeP(), nullptr);
    EXPECT_EQ(start.GetEdgeQ(), nullptr);
    CLnArc bare(eLineCreateOwnedEnds);
    ASSERT_NE(bare.GetEdgeP(), nullptr);
    // Without a second constructor argument the arc patch makes its edges but gives them no
    // functions; with 0, as below, the curvature function exists as well.
    EXPECT_EQ(bare.GetEdgeP()->GetLine(0), nullptr);
    CLnArc arc(eLineCreateOwnedEnds, 0);
    EXPECT_NE(arc.GetCurvFunc(), nullptr);
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

TEST(LnLine, SamplingArrayMergesTheEdgesTables)
{
    test::FlatPatch flat(0.0, 4.0);
    struct Case
    {
        std::vector<double> p;
        std::vector<double> q;
        std::vector<double> merged;
    };
    const Case cases[] = {
        {{0.0, 0.5, 1.0}, {0.0, 1.0}, {0.0, 0.5, 1.0}},
        {{}, {0.0, 0.25}, {0.0, 0.25}},
        {{0.0, 0.3, 1.0}, {0.2, 0.3 + 1e-11, 0.9}, {0.0, 0.2, 0.3, 0.9, 1.0}},
    };
    for (const Case& c : cases) {
        for (auto [edge, values] : {std::pair{&flat.P().Edge(), &c.p}, std::pair{&flat.Q().Edge(), &c.q}}) {
            edge->Create(static_cast<int>(values->size()));
            for (std::size_t i = 0; i < values->size(); ++i) {
                edge->SetParam(static_cast<int>(i), (*values)[i]);
            }
        }
        // The same patch goes through all cases, so the merge has to replace the previous result
        // and not add to it.
        flat.Patch().UpdateSamplingArray();
        EXPECT_EQ(flat.Patch().GetSamplingArray(), c.merged);
    }
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

/// Where the axial and cross tangents are nearly parallel the single cross product is too short to
/// trust; the sampled fallback still finds the one normal the flat patch has, also for a point
/// outside the unit square.
TEST(LnLine, NormalOfANearlyDegeneratePatch)
{
    // Both edges shift by 1000 over a height of 10, so the axial and cross directions differ by
    // only about 0.01 radians.
    test::FlatPatch sheared(0.0, 1.0, 1000.0);
    SMat n;
    // The basic method reports -1 when its single cross product is too short; the full method
    // below then has to find the normal by sampling.
    EXPECT_EQ(sheared.Patch().GetNormalAtBasic(0.5, 0.5, n), -1);
    for (const auto& [r, t] : {std::pair{0.5, 0.5}, std::pair{0.0, 1.0}, std::pair{1.2, -0.1}}) {
        sheared.Patch().GetNormalAt(r, t, n);
        EXPECT_NEAR(n.Dist(SMat(0.0, -1.0, 0.0)), 0.0, 1e-9) << r << " " << t;
    }
}

} // namespace
} // namespace svgeom
