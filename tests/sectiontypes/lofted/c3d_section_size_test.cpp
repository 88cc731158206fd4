// Lofted solids whose result must not depend on their size or on where they stand: knots far from
// 0, thin walls, small features. Each is sound (closed, outward, its closed-form volume) or refused.

#include "loft_fixture.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;

/// The default loft (three arcs of radius `radius` round the axis) moved onto knots `from` and `to`.
void BuildDefaultLoftBetween(C3DSection& section, double radius, double from, double to)
{
    section.SetDefaultR(radius);
    section.InitDefaultGeometry();
    // The far knot moves first, so that the order holds throughout.
    ASSERT_EQ(section.GetBundle().SetKnotVal(1, to), eModsChanged);
    ASSERT_EQ(section.GetBundle().SetKnotVal(0, from), eModsChanged);
    section.InitEx();
}

TEST(LoftSize, ArcLoftsFarFromZeroMeshTheirWholeAxis)
{
    struct Case
    {
        double radius, from, to;
    };
    // From 2^20 on, 1e-10 adds nothing to a knot, so the last knot fell outside its own base.
    constexpr Case kCases[] = {{10, 1048576, 1048586}, {10, 1e9, 1e9 + 10}, {1e6, 1e6, 1.1e6}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        LoftScope scope;
        C3DSection section;
        BuildDefaultLoftBetween(section, c.radius, c.from, c.to);
        const MeshAudit audit = Audit(TrianglesOf(section), 1e-9 * std::max(c.radius, c.to - c.from));
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        EXPECT_EQ(audit.degenerate, 0u);
        // Faceted: more than the inscribed triangle, less than the circle.
        const double length = c.to - c.from;
        EXPECT_GT(audit.signedVolume, 0.75 * std::sqrt(3.0) * c.radius * c.radius * length);
        EXPECT_LT(audit.signedVolume, kPi * c.radius * c.radius * length);
        double low = c.to;
        double high = c.from;
        for (const TriangleCorners& t : TrianglesOf(section)) {
            for (const Point& p : t) {
                low = std::min(low, p[2]);
                high = std::max(high, p[2]);
            }
        }
        EXPECT_EQ(low, c.from);
        EXPECT_EQ(high, c.to);
    }
}

TEST(LoftSize, LongAxesAreMeshedWhole)
{
    // The default loft with its last knot moved far out: at 2^20 the last knot fell outside its own
    // base and the host was ended; at 2^24 and beyond the range estimate sampled the axis once a
    // simplex and never came back. So long an axis samples each arc once: the inscribed triangle.
    for (const double knot : {1048576.0, 16777216.0, 1e9}) {
        SCOPED_TRACE(knot);
        LoftScope scope;
        C3DSection section;
        section.SetDefaultR(10.0);
        section.InitDefaultGeometry();
        ASSERT_EQ(section.GetBundle().SetKnotVal(1, knot), eModsChanged);
        EXPECT_NO_THROW(section.InitEx());
        ASSERT_EQ(section.GetExeption(), nullptr);
        const MeshAudit audit = Audit(TrianglesOf(section), 1e-6);
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        const double inscribed = 0.75 * std::sqrt(3.0) * 100.0 * knot;
        EXPECT_GE(audit.signedVolume, inscribed * (1.0 - 1e-9));
        EXPECT_LT(audit.signedVolume, kPi * 100.0 * knot);
    }
}

TEST(LoftSize, AProfileScaledFarUpAndMovedFarIsSampledAtItsOwnSize)
{
    // A unit square scaled by 1e5 and moved 1e6 away through the morphism. Sampled by the profile's
    // own size, a cell would need more triangles than one cell may hold; the failure used to end
    // the host, and then it was a refusal.
    LoftScope scope;
    theState.ClearErrors();
    C3DSection section;
    EXPECT_NO_THROW(BuildPrism(section, Rectangle(1, 1), 1.0, 1, 7, [](CBundlePolarMorphism& morphism) {
        for (int k = 0; k < 2; ++k) {
            morphism.m_profScale.SetValAtKnot(k, 1e5);
            morphism.GetTranslation(0).SetValAtKnot(k, 1e6);
        }
    }));
    ASSERT_EQ(section.GetExeption(), nullptr);
    EXPECT_EQ(theState.GetErrorCount(), 0);
    // Moved next to the origin, so that the volume's products stay small.
    std::vector<TriangleCorners> triangles = TrianglesOf(section);
    ASSERT_FALSE(triangles.empty());
    const Point origin = triangles.front()[0];
    for (TriangleCorners& t : triangles) {
        for (Point& p : t) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                p[axis] -= origin[axis];
            }
        }
    }
    const MeshAudit audit = Audit(triangles, 1e-6);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_NEAR(audit.signedVolume, 1e10, 1e-9 * 1e10);
}

/// Closed with Euler characteristic 2 and `volume` to 1e-9 of it; corners weld at 1e-6 of
/// `smallest`, the solid's smallest feature.
void ExpectSolid(C3DSection& section, double volume, double smallest)
{
    const MeshAudit audit = Audit(TrianglesOf(section), 1e-6 * smallest);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.boundaryEdges, 0u);
    EXPECT_EQ(audit.euler, 2);
    // The audit counts triangles below a fixed area as degenerate: a feature smaller than its
    // root is meshed by such triangles soundly.
    if (smallest * smallest > kDegenerateArea) {
        EXPECT_EQ(audit.degenerate, 0u);
    }
    EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
}

TEST(LoftSize, AChamferedCornerClosesAtEverySize)
{
    // The unit square with its corner (1, 1) cut by a chamfer of `cut`, scaled by `scale`: the
    // chamfer's walls and the caps must agree on what has collapsed, whatever the size.
    for (const double cut : {1e-5, 3e-6, 1e-8}) {
        for (const double scale : {1e-3, 1.0, 1e3}) {
            if (cut * scale < 1e-10) {
                continue; // a chamfer below the library's point tolerance is no feature
            }
            SCOPED_TRACE(std::to_string(cut) + " at " + std::to_string(scale));
            LoftScope scope;
            C3DSection section;
            const std::vector<C2DPoint> corners = {C2DPoint(0, 0), C2DPoint(scale, 0),
                                                   C2DPoint(scale, scale * (1 - cut)),
                                                   C2DPoint(scale * (1 - cut), scale), C2DPoint(0, scale)};
            BuildPrism(section, corners, scale, 1, C3DSection::kDefaultResolution);
            ExpectSolid(section, scale * scale * scale * (1 - 0.5 * cut * cut), cut * scale);
        }
    }
}

TEST(LoftSize, AFrustumWithASmallTopIsClosedAtTheTop)
{
    // A square frustum of side 2 and height 2 whose top is scaled by `top`; 0 is a pyramid.
    for (const double top : {1e-4, 1e-5, 1e-6, 1e-8, 0.0}) {
        SCOPED_TRACE(top);
        LoftScope scope;
        C3DSection section;
        const std::vector<C2DPoint> square = {C2DPoint(-1, -1), C2DPoint(1, -1), C2DPoint(1, 1), C2DPoint(-1, 1)};
        BuildPrism(section, square, 2.0, 1, C3DSection::kDefaultResolution,
                   [top](CBundlePolarMorphism& morphism) { morphism.m_profScale.SetValAtKnot(1, top); });
        ExpectSolid(section, 8.0 / 3.0 * (1 + top + top * top), top > 0 ? top : 1.0);
    }
}

TEST(LoftSize, AProfileEnlargedByTheMorphismIsSampledAtTheSolidsSize)
{
    // The unit square scaled by k at both knots over a height of k is the cube of side k: it is
    // sampled as the unit cube is, not k times finer (which ran out of the mesher's steps at 10).
    auto cube = [](C3DSection& section, double k) {
        BuildPrism(section, Rectangle(1, 1), k, 1, C3DSection::kDefaultResolution, [k](CBundlePolarMorphism& morphism) {
            morphism.m_profScale.SetValAtKnot(0, k);
            morphism.m_profScale.SetValAtKnot(1, k);
        });
    };
    LoftScope scope;
    C3DSection unit;
    cube(unit, 1.0);
    const std::size_t triangles = TrianglesOf(unit).size();
    for (const double k : {10.0, 1e3, 1e5}) {
        SCOPED_TRACE(k);
        C3DSection section;
        cube(section, k);
        ASSERT_EQ(section.GetExeption(), nullptr);
        ExpectSolid(section, k * k * k, k);
        // The resolution's box is inflated by a fixed margin, so the counts differ a little.
        EXPECT_NEAR(static_cast<double>(TrianglesOf(section).size()), static_cast<double>(triangles), 0.02 * triangles);
    }
}

TEST(LoftSize, ConesMeshAtTheResolutionsWhereTheFrontUsedToStall)
{
    // Valid lofts that threw at these resolutions while their neighbours meshed closed.
    auto toPoint = [](CBundlePolarMorphism& morphism) { morphism.m_profScale.SetValAtKnot(1, 0.0); };
    const std::vector<C2DPoint> ell = {C2DPoint(0, 0), C2DPoint(6, 0),  C2DPoint(6, 2),
                                       C2DPoint(2, 2), C2DPoint(2, 10), C2DPoint(0, 10)};
    for (const int resolution : {44, 47}) {
        SCOPED_TRACE("L profile at " + std::to_string(resolution));
        LoftScope scope;
        C3DSection section;
        BuildPrism(section, ell, 10.0, 1, resolution, toPoint);
        ExpectSolid(section, 28.0 * 10.0 / 3.0, 1.0);
    }
    // Three arcs round a circle of radius 1, height 2: a faceted cone, a little short of pi * 2 / 3.
    std::vector<C2DPoint> circle;
    for (int i = 0; i < 3; ++i) {
        const double angle = 2.0 * kPi * i / 3.0 + 0.5 * kPi;
        circle.emplace_back(std::cos(angle), std::sin(angle));
    }
    LoftScope scope;
    C3DSection cone;
    BuildLoft(cone, circle, {1.0, 1.0, 1.0}, 2.0, 1, 55, toPoint);
    const MeshAudit audit = Audit(TrianglesOf(cone));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_LT(audit.signedVolume, kPi * 2.0 / 3.0);
    EXPECT_GT(audit.signedVolume, 0.999 * kPi * 2.0 / 3.0);
}

} // namespace
} // namespace svgeom::test
