// Lofted solids against their closed forms: every one is closed, faces outward and has Euler
// characteristic 2.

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

// Signed volume takes its sign from the winding of the triangles, so a positive value means they
// face outward. Euler characteristic 2 rules out a tunnel through the solid or a second separate
// shell. These are EXPECT checks, so one call reports every property that fails, and the caller
// goes on to its own volume checks.
void ExpectClosedSolid(const MeshAudit& audit)
{
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_GT(audit.signedVolume, 0.0);
}

/// The default loft (three arcs of radius 10 round the axis, height 10) at one resolution.
MeshAudit DefaultLoft(int resolution, double* maxRadiusError = nullptr)
{
    // Declared before the section, so it is destroyed after it.
    LoftScope scope;
    C3DSection section;
    section.SetResolution(resolution);
    section.InitDefaultGeometry();
    section.InitEx();
    if (maxRadiusError) {
        *maxRadiusError = 0.0;
        for (const SMat& p : WallVertices(section)) {
            *maxRadiusError = std::max(*maxRadiusError, std::abs(std::hypot(p[0], p[1]) - C3DSection::kDefaultRadius));
        }
    }
    return Audit(TrianglesOf(section));
}

TEST(LoftSolid, DefaultLoftIsACylinderWhoseFacetingDeficitFallsWithTheSquareOfTheResolution)
{
    const double exact = 1000.0 * kPi;
    // Starts far above the 1e-9 limit, so the check below can pass only if DefaultLoft has written
    // a result here.
    double radiusError = 1.0;
    const MeshAudit coarse = DefaultLoft(10, &radiusError);
    ExpectClosedSolid(coarse);
    EXPECT_LT(radiusError, 1e-9);
    const MeshAudit fine = DefaultLoft(20);
    ExpectClosedSolid(fine);
    // Wall vertices lie on the circle, so flat facets cut inside it and both deficits are
    // positive. The deficit falls with the square of the facet count: a 12-gon in a unit circle
    // lacks 0.1416 of its area, a 24-gon 0.0358, a ratio of about 3.95. The bounds 3 and 5 leave
    // room for a facet count that does not exactly double.
    const double coarseDeficit = exact - coarse.signedVolume;
    const double fineDeficit = exact - fine.signedVolume;
    EXPECT_GT(coarseDeficit, 0.0);
    EXPECT_LT(coarseDeficit, 0.01 * exact);
    EXPECT_GT(fineDeficit, 0.0);
    const double ratio = coarseDeficit / fineDeficit;
    EXPECT_GT(ratio, 3.0) << coarseDeficit << " " << fineDeficit;
    EXPECT_LT(ratio, 5.0) << coarseDeficit << " " << fineDeficit;
}

/// The smallest corner angle of a triangle, radians.
double SmallestAngle(const TriangleCorners& t)
{
    double smallest = kPi;
    // Each corner takes its turn as the apex; the indices modulo 3 supply the other two.
    for (std::size_t i = 0; i < 3; ++i) {
        const SMat a(t[i][0], t[i][1], t[i][2]);
        const SMat b(t[(i + 1) % 3][0], t[(i + 1) % 3][1], t[(i + 1) % 3][2]);
        const SMat c(t[(i + 2) % 3][0], t[(i + 2) % 3][1], t[(i + 2) % 3][2]);
        smallest = std::min(smallest, a.Angle(b, c));
    }
    return smallest;
}

// The caps of a round tube are meshed on the rim that the wall sampled, a little under half the
// caps' own sampling distance apart: no cap triangle is made of three rim points.
TEST(LoftSolid, TheCapsOfARoundTubeHaveNoSliverAtTheirRim)
{
    constexpr double kHeight = 4.0;
    // Three neighbouring points of a rim with n even steps make a triangle whose smallest angle is
    // 180/n degrees: 4.5 degrees at n = 40. Beyond 18 steps such a sliver falls below this limit.
    constexpr double kMinAngle = 10.0 * kPi / 180.0;
    for (const int resolution : {7, 20, 40}) {
        SCOPED_TRACE(resolution);
        LoftScope scope;
        C3DSection section;
        BuildLoft(section, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {1, 1, 1, 1}, kHeight, 1, resolution);
        const std::vector<TriangleCorners> triangles = TrianglesOf(section);
        ExpectClosedSolid(Audit(triangles));
        int caps = 0;
        for (const TriangleCorners& t : triangles) {
            // Exact comparison: all three corners must lie at the same end height. A wall triangle
            // spans different heights, so it is not counted.
            const bool cap = (t[0][2] == 0.0 || t[0][2] == kHeight) && t[1][2] == t[0][2] && t[2][2] == t[0][2];
            if (cap) {
                ++caps;
                EXPECT_GT(SmallestAngle(t), kMinAngle);
            }
        }
        // Without a cap triangle the angle check above would never run, and the test would pass
        // without testing anything.
        EXPECT_GT(caps, 0);
    }
}

TEST(LoftSolid, BoxesHaveExactlyTheirVolumeAndArea)
{
    struct Box3
    {
        double a, b, h;
    };
    // Proportions reach 1000 to 1 along each axis. Flat faces lose nothing to faceting, so volume
    // and area are held to 1e-9.
    constexpr Box3 kBoxes[] = {{1, 2, 3}, {1000, 1, 1}, {1, 1000, 1}, {1, 1, 1000}, {0.001, 1, 1}, {10, 10, 0.01}};
    for (const Box3& box : kBoxes) {
        for (int resolution : {1, 7, 30}) {
            SCOPED_TRACE(std::to_string(box.a) + " x " + std::to_string(box.b) + " x " + std::to_string(box.h) +
                         " at " + std::to_string(resolution));
            LoftScope scope;
            C3DSection section;
            BuildPrism(section, Rectangle(box.a, box.b), box.h, 1, resolution);
            // The weld distance follows the largest side and stays a millionth of the smallest in
            // the elongated boxes: 1e-6 against 1 for 1000 x 1 x 1, 1e-8 against 0.01 for 10 x 10
            // x 0.01.
            const double scale = std::max({box.a, box.b, box.h});
            const MeshAudit audit = Audit(TrianglesOf(section), 1e-9 * scale);
            ExpectClosedSolid(audit);
            const double volume = box.a * box.b * box.h;
            const double area = 2.0 * (box.a * box.b + box.a * box.h + box.b * box.h);
            EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
            EXPECT_NEAR(audit.area, area, 1e-9 * area);
        }
    }
}

TEST(LoftSolid, PrismsAndTaperedSolidsHaveTheVolumeOfTheirCrossSections)
{
    const double kHalf = 5.0;
    const std::vector<C2DPoint> square = {C2DPoint(-kHalf, -kHalf), C2DPoint(kHalf, -kHalf), C2DPoint(kHalf, kHalf),
                                          C2DPoint(-kHalf, kHalf)};
    // Area 10 * 4 + 4 * 6 = 64, which over a height of 5 gives the 320 expected below.
    const std::vector<C2DPoint> ell = {C2DPoint(0, 0), C2DPoint(10, 0), C2DPoint(10, 4),
                                       C2DPoint(4, 4), C2DPoint(4, 10), C2DPoint(0, 10)};
    auto pyramid = [](CBundlePolarMorphism& morphism) { morphism.m_profScale.SetValAtKnot(1, 0.0); };
    // An eighth of a turn from bottom to top. Every cross-section keeps its area of 100, so the
    // exact volume stays 1000, but the walls curve and flat triangles only approximate them; hence
    // the tolerance of 1e-2.
    auto twist = [](CBundlePolarMorphism& morphism) { morphism.m_profRotation.SetValAtKnot(1, 0.25 * kPi); };
    struct Case
    {
        const char* name;
        // A reference: the profile vectors must outlive the table of cases.
        const std::vector<C2DPoint>& profile;
        double height;
        int resolution;
        BundleShape shape;
        double volume;
        double tolerance;
    };
    const Case kCases[] = {
        {"L profile", ell, 5.0, 7, {}, 320.0, 1e-9},
        {"pyramid", square, 10.0, 7, pyramid, 1000.0 / 3.0, 1e-9},
        {"twisted cube", square, 10.0, 20, twist, 1000.0, 1e-2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LoftScope scope;
        C3DSection section;
        BuildPrism(section, c.profile, c.height, 1, c.resolution, c.shape);
        const MeshAudit audit = Audit(TrianglesOf(section));
        ExpectClosedSolid(audit);
        EXPECT_NEAR(audit.signedVolume, c.volume, c.tolerance * c.volume);
    }
}

TEST(LoftSolid, AHoleInASolidsMeshIsItsFailure)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Rectangle(1, 1), 1.0, 1, C3DSection::kDefaultResolution);
    // The check below has something to find only while the section counts as a closed surface.
    ASSERT_TRUE(section.IsClosedSurface());
    // The test reads the merged mesh, which the host's first request makes.
    Mesh* mesh = section.GetMesh();
    ASSERT_NE(mesh, nullptr);
    // The intact mesh must pass first, so that the later failure can be put down to the removed
    // triangle.
    EXPECT_NO_THROW(section.CheckSolidClosed());
    // A triangle gone from the merged mesh, as a mesher that could not close a cell leaves it.
    mesh->RemoveHead();
    // Caught by hand so that the message can be compared too; ADD_FAILURE is reached only when
    // nothing was thrown.
    try {
        section.CheckSolidClosed();
        ADD_FAILURE() << "an open solid passed";
    } catch (const GeometryException& failure) {
        EXPECT_EQ(failure.GetMessage(), C3DSection::kMsgOpenSolid);
    }
    // A loft with an uncovered end is no solid, and its open end is no failure.
    section.CoverEdge(C3DSection::kEndEnd, false);
    // The section that has just thrown must now pass: the check depends on whether the ends are
    // covered, not on gaps alone.
    EXPECT_NO_THROW(section.CheckSolidClosed());
}

} // namespace
} // namespace svgeom::test
