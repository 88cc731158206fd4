// Lofts on which the meshers once crashed or left a hole, each with its exact volume: the walls
// are flat between knots, so the facets hold the volume that the cross-sections integrate to.

#include "loft_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom::test {
namespace {

/// The scale and shift of the cross-section at one knot.
struct Knot
{
    double scale = 1.0;
    double dx = 0.0;
    double dy = 0.0;
};

struct FoundCase
{
    const char* name;
    std::vector<C2DPoint> corners;
    double height;
    int resolution;
    std::vector<Knot> knots;
};

/// The area of the closed polygon, counter-clockwise positive.
double AreaOf(const std::vector<C2DPoint>& polygon)
{
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const C2DPoint& p = polygon[i];
        const C2DPoint& q = polygon[(i + 1) % polygon.size()];
        area += 0.5 * (p.X() * q.Y() - q.X() * p.Y());
    }
    return area;
}

/// Scale runs linearly between knots and a shift keeps the area: each interval is a prismatoid.
double VolumeOf(const FoundCase& c)
{
    const double h = c.height / static_cast<double>(c.knots.size() - 1);
    double volume = 0.0;
    for (std::size_t k = 0; k + 1 < c.knots.size(); ++k) {
        const double a = c.knots[k].scale;
        const double b = c.knots[k + 1].scale;
        volume += h / 3.0 * (a * a + a * b + b * b);
    }
    return volume * AreaOf(c.corners);
}

TEST(LoftFoundCases, EachIsClosedWithItsVolume)
{
    const FoundCase kCases[] = {
        // Two runs of one grid cell overlapped and the second kept a point that a corner step
        // replaced as its anchor: the next walk along that run left the front.
        {"stale grid anchor",
         {C2DPoint(188097.04898152369, 112159.48518188095), C2DPoint(148190.00633750253, 206270.20353357328),
          C2DPoint(161181.78762901801, 251951.41244592442), C2DPoint(146927.97533803555, 265120.32281560136),
          C2DPoint(175667.49429072408, 455190.24415902293), C2DPoint(39672.64419487436, 295764.59875993774),
          C2DPoint(-35537.477813645281, 285247.06021704525), C2DPoint(-172831.08690662126, 98375.917825444543)},
         401838.73792442476,
         31,
         {{0.83492738256485777, 0.0, 0.0}, {1.4828235070553633, 400756.78773995076, -249978.61266956283}}},
    };
    for (const FoundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LoftScope scope;
        C3DSection section;
        const auto shape = [&c](CBundlePolarMorphism& morphism) {
            for (std::size_t k = 0; k < c.knots.size(); ++k) {
                const int knot = static_cast<int>(k);
                morphism.m_profScale.SetValAtKnot(knot, c.knots[k].scale);
                morphism.GetTranslation(0).SetValAtKnot(knot, c.knots[k].dx);
                morphism.GetTranslation(1).SetValAtKnot(knot, c.knots[k].dy);
            }
        };
        BuildPrism(section, c.corners, c.height, static_cast<int>(c.knots.size()) - 1, c.resolution, shape);
        ASSERT_EQ(section.GetExeption(), nullptr);
        const MeshAudit audit = Audit(TrianglesOf(section));
        EXPECT_TRUE(audit.closed) << audit.boundaryEdges << " boundary edges";
        EXPECT_EQ(audit.euler, 2);
        const double volume = VolumeOf(c);
        EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
    }
}

} // namespace
} // namespace svgeom::test
