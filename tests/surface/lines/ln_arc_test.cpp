/*
 * Checks a patch whose cross-sections are circular arcs between two edges against closed-form
 * cylinder and cone values. Most tests build a quarter cylinder through a fixture, change its arc
 * function or edges where needed, and compare points, normals, lengths and projections. The arc
 * function holds either the curvature or, for a radial patch, the radius, so several tests run
 * once for both kinds. Surface points take a ratio along the axis first and a ratio across the arc
 * second. Impossible arcs have to show up both as invalid geometry and as an exception from the
 * cross-section call.
 */
#include "surface/patch_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::CylinderPatch;

constexpr double kRadius = 3.0;
constexpr double kQuarter = 0.5 * kRulePi;
constexpr int kGridSteps = 10;

/// Every grid point of the patch lies on the cylinder of radius `radius` at its axial position,
/// with the outward radial normal, and the triangle that runs counter-clockwise in (v, u) faces
/// the same way as the normal.
void ExpectOnCylinder(CLnLine& patch, double radius)
{
    // Both loops include their upper bound, so the 11 by 11 grid covers the patch's borders and
    // corners as well as its inside.
    for (int i = 0; i <= kGridSteps; ++i) {
        for (int j = 0; j <= kGridSteps; ++j) {
            const double r = static_cast<double>(i) / kGridSteps;
            const double t = static_cast<double>(j) / kGridSteps;
            SCOPED_TRACE(testing::Message() << "r " << r << " t " << t);
            Vertex v;
            patch.CalcVertex(r, t, 0, &v);
            const SMat& p = v.GetPoint();
            EXPECT_NEAR(std::hypot(p[0], p[1]), radius, 1e-9);
            // The height stays r times the bundle length even when the bundle scales the patch:
            // the scale acts on the radius and leaves the axis alone.
            EXPECT_NEAR(p[2], r * test::kBundleLength, 1e-12);
            SMat n;
            v.GetNormal(0, n);
            // Dividing by the radius makes this a unit vector, so a product of 1 with the normal
            // means the same direction; an inward normal would give -1.
            const SMat radial(p[0] / radius, p[1] / radius, 0.0);
            EXPECT_NEAR(n.Prod(radial), 1.0, 1e-9);

            // At the last grid line the step turns backwards so that the neighbour stays inside
            // the unit square: from r = 1.0 it goes to 0.95, not to 1.05.
            const double du = i < kGridSteps ? 0.05 : -0.05;
            const double dv = j < kGridSteps ? 0.05 : -0.05;
            SMat a;
            SMat b;
            SMat c;
            patch.GetPointAt(r, t, a);
            patch.GetPointAt(r, t + dv, b);
            patch.GetPointAt(r + du, t, c);
            SMat face;
            face.CrossProd(b - a, c - a);
            // Each negative step flips the cross product once. Multiplying by du * dv cancels
            // those flips, so one sign test serves the inside, the borders and the corners.
            EXPECT_GT(face.Prod(n) * du * dv, 0.0);
        }
    }
}

// The parameter is the arc kind: false stores the curvature 1/3 in the function, true stores the
// radius 3. Both describe the same cylinder, so the expectations don't depend on it.
class CylinderKinds : public testing::TestWithParam<bool>
{};

TEST_P(CylinderKinds, PatchLiesOnTheCylinderWithOutwardNormals)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, GetParam());
    // An assertion, not an expectation: on invalid geometry the grid check would only add failures
    // that follow from this one.
    ASSERT_TRUE(cylinder.Patch().IsValidGeometry());
    ExpectOnCylinder(cylinder.Patch(), kRadius);
}

TEST_P(CylinderKinds, ScaledBundleScalesTheCylinderOnceOnEveryPath)
{
    constexpr double kScale = 2.0;
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, GetParam(), kScale);
    CLnArc& patch = cylinder.Patch();
    // The radius must come out as 2 * 3 = 6. A path that skipped the scale would give 3, and one
    // that applied it twice would give 12.
    ExpectOnCylinder(patch, kScale * kRadius);
    for (const double s : {0.0, 2.5, 10.0}) {
        for (const double t : {0.0, 0.3, 1.0}) {
            SMat byRatio;
            SMat byParam;
            // The same point is reached by ratio and by axial parameter. The two entry points have
            // to apply the bundle's scale alike, or the distance between their results shows it.
            patch.GetPointAt(patch.ParamToRatio(s), t, byRatio);
            patch.GetPointParamRatio(s, t, byParam);
            EXPECT_NEAR(byRatio.Dist(byParam), 0.0, 1e-9) << "s " << s << " t " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CurvatureAndRadius, CylinderKinds, testing::Bool());

TEST(LnArc, CrossSectionOfAHalfTurnIsAtTheLimitAndBeyondItInvalid)
{
    CylinderPatch half(kRadius, 0.0, kRulePi, false);
    // The edges are 6 apart, so the half chord is 3 and half chord times curvature is 3 * 1/3 = 1,
    // the largest value for which a circle still reaches both edges.
    EXPECT_TRUE(half.Patch().IsValidGeometry());
    EXPECT_NEAR(half.Patch().GetExtremFuncVal(5.0), 1.0, 1e-9);

    CylinderPatch tooBent(kRadius, 0.0, kRulePi, false);
    // Curvature 0.5 means a circle of radius 2, whose diameter 4 can't span the chord of 6. The
    // product is now 3 * 0.5 = 1.5, above the limit of 1.
    tooBent.Function().SetVal(1.5 / kRadius);
    EXPECT_FALSE(tooBent.Patch().IsValidGeometry());
    CMArc arc(eLineCreateOwnedEnds);
    try {
        tooBent.Patch().GetCrossSection(5.0, arc, false, false);
        // FAIL returns from the test at once, so reaching it means that no exception came. An
        // exception of another type would pass the catch below and also fail the test.
        FAIL() << "an arc beyond a half turn gave a cross-section";
    } catch (const GeometryException& e) {
        // The comparison is exact, including the spelling and the trailing space, so a change to
        // the message text has to be made here too.
        EXPECT_EQ(e.GetMessage(), "Invalid crossection ");
        EXPECT_FALSE(e.GetReason().empty()) << "the host reads no reason";
    }
}

TEST(LnArc, ZeroCurvatureGivesTheStraightSection)
{
    CylinderPatch flat(kRadius, 0.0, kQuarter, false);
    // Curvature 0 is a legal value for this kind and means a straight chord. For the radial kind,
    // 0 is a missing radius.
    flat.Function().SetVal(0.0);
    ASSERT_TRUE(flat.Patch().IsValidGeometry());
    SMat p;
    flat.Patch().GetPointAt(0.5, 0.5, p);
    // The edges stand at (3, 0) and (0, 3), so the chord's middle is (1.5, 1.5), at half the axis
    // height, 5. A quarter arc would pass through about (2.12, 2.12) instead.
    EXPECT_NEAR(p.Dist(SMat(0.5 * kRadius, 0.5 * kRadius, 5.0)), 0.0, 1e-12);
    EXPECT_NEAR(flat.Patch().GetLayerLength(0.5, 0.0, 1.0), kRadius * std::sqrt(2.0), 1e-12);

    // Without a function yet the sections are straight too, but the geometry is not valid.
    flat.Patch().SetCurvFunc(nullptr);
    SMat q;
    flat.Patch().GetPointAt(0.5, 0.5, q);
    EXPECT_NEAR(q.Dist(p), 0.0, 1e-12);
    EXPECT_FALSE(flat.Patch().IsValidGeometry());
}

TEST(LnArc, RadialArcWithoutRadiusBetweenApartEdgesThrows)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, true);
    // The edges are 3 * sqrt(2) apart here, and no arc of radius 0 can join them, so the section
    // throws where the curvature kind would go straight.
    cylinder.Function().SetVal(0.0);
    CMArc arc(eLineCreateOwnedEnds);
    try {
        cylinder.Patch().GetCrossSection(5.0, arc, false, true);
        FAIL() << "no exception";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetMessage(), "@1 CLnArc::GetCrossSection(): Zero curvature in radial CLnArc ");
    }
    EXPECT_FALSE(cylinder.Patch().IsValidGeometry());
}

TEST(LnArc, LengthsAnglesAndEstimates)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, false);
    CLnArc& patch = cylinder.Patch();
    // A quarter turn at radius 3 is 1.5708 * 3 = 4.712 long. The next line takes half of the ratio
    // range and so half of the length.
    EXPECT_NEAR(patch.GetLayerLength(0.5, 0.0, 1.0), kQuarter * kRadius, 1e-9);
    EXPECT_NEAR(patch.GetLayerLength(0.5, 0.0, 0.5), 0.5 * kQuarter * kRadius, 1e-9);
    EXPECT_NEAR(patch.GetCentralAngleEstim(), kQuarter, 1e-9);
    EXPECT_NEAR(patch.GetCurvatureEstimation(), 1.0 / kRadius, 1e-12);
    EXPECT_EQ(patch.GetDegree(), 2);
    EXPECT_EQ(patch.GetExtremeVal(static_cast<CMArc::EElement>(1), true, nullptr), CLnArc::kNoExtreme);

    CylinderPatch radial(kRadius, 0.0, kQuarter, true);
    // The function holds the radius 3 here, yet the estimate is again 1/3: callers get a curvature
    // whichever kind the patch stores.
    EXPECT_NEAR(radial.Patch().GetCurvatureEstimation(), 1.0 / kRadius, 1e-12);
}

class InterpolateKinds : public testing::TestWithParam<bool>
{};

/// Bending the cross-section through a new point stores its curvature, or for a radial arc its
/// radius, in a circular arc function, which then passes through that value.
TEST_P(InterpolateKinds, StoresTheFunctionsOwnKind)
{
    const bool radial = GetParam();
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, radial);
    CAxiArc function(eScalarR1, 0, eLineCreateOwnedEnds);
    // The starting value has to match the kind, a radius for radial and its inverse otherwise, so
    // that both runs begin with the same arc of radius 3.
    function.SetVal(radial ? kRadius : 1.0 / kRadius);
    CLnArc& patch = cylinder.Patch();
    patch.SetCurvFunc(&function);

    // The target lies 2.83 from the axis, inside the old arc, and 0.707 from the chord's middle.
    // With a half chord of 2.121 the new radius is (4.5 + 0.5) / (2 * 0.707) = 3.54, so the
    // curvature drops from 0.333 to 0.283.
    const C2DPoint target(2.0, 2.0);
    ASSERT_EQ(patch.Interpolate(0.5, target, false), eModsChanged);
    CMArc bent(eLineCreateOwnedEnds);
    patch.GetCrossSectionRatio(0.5, bent);
    EXPECT_TRUE(bent.Insident(target, 1e-9));
    const double k = bent.GetCurv();
    EXPECT_GT(k, 0.0);
    EXPECT_LT(k, 1.0 / kRadius);
    // The function is evaluated directly here, not through the patch, so the test itself sets the
    // bundle as the axial base for the call.
    const AxiBaseScope scope(&cylinder.Bundle());
    // The radial run expects about 3.54 and the curvature run about 0.283, both taken from the arc
    // that the patch now returns.
    EXPECT_NEAR(function.GetFuncVal(5.0, false), radial ? 1.0 / k : k, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(CurvatureAndRadius, InterpolateKinds, testing::Bool());

TEST(LnArc, InterpolateLeavesAStraightFunction)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, true);
    // The fixture's own function is a straight one, not a circular arc function, so the call
    // reports no change instead of bending it.
    EXPECT_EQ(cylinder.Patch().Interpolate(0.5, C2DPoint(2.0, 2.0), false), eModsNone);
}

TEST(LnArc, ProjectionFindsTheAngleAcrossTheArc)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, false);
    const double angle = 0.3 * kQuarter;
    C2DPoint q;
    // The point is 4 from the axis, 1 outside the cylinder. Its height 7.5 of 10 gives the first
    // ratio 0.75, and its angle gives the second, 0.3.
    const double d = cylinder.Patch().ProjectToSurf(SMat(4.0 * std::cos(angle), 4.0 * std::sin(angle), 7.5), &q);
    EXPECT_NEAR(d, 1.0, 1e-9);
    EXPECT_NEAR(q.X(), 0.75, 1e-12);
    EXPECT_NEAR(q.Y(), 0.3, 1e-9);
    // This point lies at minus 90 degrees, outside the quarter from 0 to 90. With the strict flag
    // that gives -1, which can't be mistaken for a distance.
    EXPECT_EQ(cylinder.Patch().ProjectToSurf(SMat(0.0, -4.0, 5.0), &q, true), -1.0);
}

TEST(LnArc, InsidentFollowsTheArc)
{
    CylinderPatch cylinder(kRadius, 0.0, kQuarter, false);
    const double c = kRadius * std::cos(0.3);
    const double s = kRadius * std::sin(0.3);
    Vertex on(c, s, 4.0);
    // Same angle and height as the first vertex but at radius 1.5, so only the distance to the arc
    // can reject it.
    Vertex off(0.5 * c, 0.5 * s, 4.0);
    // This one is on the cylinder's radius and angle but at height 11, past the bundle's end at
    // 10.
    Vertex beyond(c, s, 11.0);
    EXPECT_TRUE(cylinder.Patch().Insident(&on));
    EXPECT_FALSE(cylinder.Patch().Insident(&off));
    EXPECT_FALSE(cylinder.Patch().Insident(&beyond));
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

/// A cone of quarter arcs: both edges start on the axis and reach radius 3 at z = 10, and the
/// radial function grows with them from 0.
class RadialCone
{
public:
    RadialCone(double radiusAtStart, double radiusAtEnd) : m_cylinder(3.0, 0.0, 0.5 * kRulePi, true)
    {
        for (test::TestEdge* edge : {&m_cylinder.P(), &m_cylinder.Q()}) {
            // The first function of a polar edge is its radius. Setting its start to 0 puts both
            // edges on the axis at z = 0, where they join.
            edge->First().GetStartPoint()->SetVal(0.0, false);
        }
        m_cylinder.Function().GetStartPoint()->SetVal(radiusAtStart, false);
        m_cylinder.Function().GetEndPoint()->SetVal(radiusAtEnd, false);
    }

    CLnArc& Patch() { return m_cylinder.Patch(); }

private:
    test::CylinderPatch m_cylinder;
};

TEST(LnArc, RadialArcMayLoseItsRadiusOnlyAtAJoinedEnd)
{
    RadialCone cone(0.0, 3.0);
    EXPECT_TRUE(cone.Patch().IsValidGeometry());
    // Only the start has radius 0, and the edges meet there, so the zero does no harm and the
    // patch stays valid.
    EXPECT_EQ(cone.Patch().GetZeroCount(), 1);
    EXPECT_GT(cone.Patch().GetExtremeRange().GetMin(), 0.0);
    SMat n;
    cone.Patch().GetNormalAt(0.5, 0.5, n);
    EXPECT_NEAR(n.Norm(), 1.0, 1e-12);

    // At the apex the section has collapsed: its direction comes from a section just beside it.
    SMat tangent;
    // The edges leave the apex along x and y, so the middle section runs along (-1, 1) divided by
    // sqrt(2). The tolerance is 1e-3 because the direction is taken near the apex, not at it.
    ASSERT_TRUE(cone.Patch().GetCrossTangent(0.0, 0.5, tangent));
    EXPECT_NEAR(tangent.Dist(SMat(-std::sqrt(0.5), std::sqrt(0.5), 0.0)), 0.0, 1e-3);

    // The radius grows from -1.5 to 3 and passes 0 at r = 1/3, where the edges are already apart.
    RadialCone inside(-1.5, 3.0);
    EXPECT_FALSE(inside.Patch().IsValidGeometry());

    // The radius is 0 along the whole patch while the edges separate after the apex, so the joined
    // start alone can't make it valid.
    RadialCone none(0.0, 0.0);
    EXPECT_FALSE(none.Patch().IsValidGeometry());
}

/// At the axis a polar cross point has no angle of its own: it takes the blend of the edges'.
TEST(LnArc, CrossPointOnTheAxisTakesTheEdgesAngle)
{
    RadialCone cone(0.0, 3.0);
    C2DPoint p;
    // The point's mode is an input: it is made polar before the call, and the result has to stay
    // polar, with the radius in X and the angle in Y.
    p.ToPolar();
    cone.Patch().GetCrossPointAt(0.0, 0.5, p);
    EXPECT_FALSE(p.IsCartesian());
    EXPECT_NEAR(p.X(), 0.0, 1e-9);
    EXPECT_NEAR(p.Y(), 0.25 * kRulePi, 1e-12);
}

} // namespace
} // namespace svgeom

namespace svgeom {
namespace {

/// Points of the patch, also under a scaling bundle, project back onto their own parameters; the
/// vertices of a geodesic sample are points of the patch.
TEST(LnArc, PointsProjectBackToTheirParameters)
{
    struct Case
    {
        bool radial;
        double scale;
    };
    // Scale 0.0 is the case without a scaling morphism. The other two enlarge and shrink the
    // patch, so a projection that forgot the scale would miss the distance 0.
    for (const auto& [radial, scale] : {Case{false, 0.0}, Case{true, 0.0}, Case{false, 2.0}, Case{true, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "radial " << radial << " scale " << scale);
        test::CylinderPatch cylinder(3.0, 0.0, 0.5 * kRulePi, radial, scale);
        CLnArc& patch = cylinder.Patch();
        for (const double r : {0.0, 0.35, 1.0}) {
            for (const double t : {0.0, 0.6, 1.0}) {
                SMat p;
                patch.GetPointAt(r, t, p);
                C2DPoint q;
                EXPECT_NEAR(patch.ProjectToSurf(p, &q), 0.0, 1e-9);
                EXPECT_NEAR(q.X(), r, 1e-12);
                EXPECT_NEAR(q.Y(), t, 1e-9);
            }
        }
        std::unique_ptr<Vertex[]> verts;
        const int n = patch.SampleGeod(C2DPoint(0.0, 0.0), C2DPoint(1.0, 1.0), 1.0, false, verts, 0);
        // Stops before the loop if the sample is too short; an empty one would otherwise let the
        // vertex check pass without testing a vertex.
        ASSERT_GT(n, 5);
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(patch.IsValidVertex(&verts[static_cast<std::size_t>(i)])) << i;
        }
    }
}

/// Without a morphism the projection measures on the frame of the untransformed section; with
/// one or without, it must give the very distance and foot of the transformed cross-section arc,
/// for points on, inside and outside the arc, beyond its ends and at its centre.
TEST(LnArc, ProjectionIsTheDistanceToTheTransformedCrossSectionArc)
{
    struct Case
    {
        bool radial;
        double scale;
    };
    const SMat points[] = {SMat(3.0, 0.0, 0.0),   SMat(2.0, 1.5, 4.2),  SMat(0.0, 0.0, 5.0), SMat(-3.0, 0.1, 7.5),
                           SMat(10.0, 10.0, 2.0), SMat(0.5, -4.0, 9.9), SMat(0.0, 3.0, 10.0)};
    for (const auto& [radial, scale] : {Case{false, 0.0}, Case{true, 0.0}, Case{false, 2.0}}) {
        test::CylinderPatch cylinder(kRadius, 0.0, kQuarter, radial, scale);
        CLnArc& patch = cylinder.Patch();
        for (const SMat& v : points) {
            SCOPED_TRACE(testing::Message()
                         << "radial " << radial << " scale " << scale << " at " << v[0] << " " << v[1] << " " << v[2]);
            CMArc arc(eLineCreateOwnedEnds);
            // The height of the point serves directly as the axial parameter, as the bundle's axis
            // runs along z and isn't scaled.
            patch.GetCrossSection(v[2], arc, true, false);
            C2DPoint foot;
            const double loose = arc.Dist(C2DPoint(v[0], v[1]), &foot, true, false);
            C2DPoint q;
            // Compared for equality, without a tolerance, so a rearranged formula that differs
            // only by rounding fails here.
            EXPECT_EQ(patch.ProjectToSurf(v, &q, false), loose);
            EXPECT_EQ(q.Y(), foot.Y());

            const double strict = arc.Dist(C2DPoint(v[0], v[1]), &foot, true, true);
            // The strict projection also refuses a foot outside 0 to 1, with a slack of 1e-10, so
            // that a point right at an edge isn't lost to rounding.
            const bool off = strict < 0.0 || foot.Y() < -1e-10 || foot.Y() > 1.0 + 1e-10;
            EXPECT_EQ(patch.ProjectToSurf(v, &q, true), off ? -1.0 : strict);
        }
    }
}

} // namespace
} // namespace svgeom
