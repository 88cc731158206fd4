// Lofted solids whose result must not depend on their size or on where they stand: knots far from
// 0, thin walls, small features. Each is sound (closed, outward, its closed-form volume) or refused.

#include "loft_fixture.h"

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

} // namespace
} // namespace svgeom::test
