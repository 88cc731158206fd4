// The standard solids at extreme sizes and proportions: each is a closed, outward solid with its
// closed-form volume, whatever its size, or it is refused.

#include "std_shape_fixture.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace svgeom::test {
namespace {

using StdShapeSize = StdShapeTest;

std::string Name(double a, double b, double c)
{
    return std::to_string(a) + " x " + std::to_string(b) + " x " + std::to_string(c);
}

/// Closed with Euler characteristic 2 and `volume` to 1e-9 of it; corners weld at 1e-6 of the
/// solid's smallest dimension `smallest`.
void ExpectSolid(Section& section, double volume, double smallest)
{
    const MeshAudit audit = Audit(TrianglesOf(section), 1e-6 * smallest);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.boundaryEdges, 0u);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
}

TEST_F(StdShapeSize, ThinBoxesAreClosedWithTheirVolume)
{
    struct Dims
    {
        double a, b, c;
    };
    // A wall lower than the axial step of its tangent (1e-5 of the wall) had no normal.
    constexpr Dims kBoxes[] = {{1, 1, 5e-6}, {1, 1, 3e-6}, {1, 1, 1.01e-10}, {1e-3, 1e-3, 1e-8}, {2, 3, 1e-7}};
    for (const Dims& d : kBoxes) {
        SCOPED_TRACE(Name(d.a, d.b, d.c));
        ComPtr<ISection> box;
        ASSERT_EQ(m_shapes->Box(d.a, d.b, d.c, box.Put()), status::kOk);
        ExpectSolid(*SectionOf(box), d.a * d.b * d.c, std::min({d.a, d.b, d.c}));
    }
}

TEST_F(StdShapeSize, BoxesThinInAnyDirectionOrLongHaveAllTheirFaces)
{
    struct Dims
    {
        double a, b, c;
    };
    // Caps much smaller than the sampling distance were left out, and so were the sides and
    // points of a cap or wall below 1e-5 or 1e-6.
    constexpr Dims kBoxes[] = {{1e-7, 1, 1}, {1, 1e-8, 1}, {1e-6, 1, 1}, {1, 1, 1e6}, {1e-3, 1, 1e3}};
    for (const Dims& d : kBoxes) {
        SCOPED_TRACE(Name(d.a, d.b, d.c));
        ComPtr<ISection> box;
        ASSERT_EQ(m_shapes->Box(d.a, d.b, d.c, box.Put()), status::kOk);
        ExpectSolid(*SectionOf(box), d.a * d.b * d.c, std::min({d.a, d.b, d.c}));
    }
}

/// The triangles of a shape and their audit, welded at 1e-6 of `smallest`.
MeshAudit AuditShape(Section& section, double smallest)
{
    return Audit(TrianglesOf(section), 1e-6 * smallest);
}

/// The area of the smallest of the triangles.
double SmallestArea(const std::vector<TriangleCorners>& triangles)
{
    double smallest = 1e300;
    for (const TriangleCorners& t : triangles) {
        smallest = std::min(smallest, Audit({t}).area);
    }
    return smallest;
}

TEST_F(StdShapeSize, TinyCubesAreSolidsOrRefusedWhole)
{
    // Sides of a few times the 1e-10 at which two mesh points are one: from 2e-9 the cube is
    // meshed; below, the front cannot place points apart and the cube is refused with nothing
    // left behind (its front points were once lost on the way out).
    struct Cube
    {
        double side;
        bool meshes;
    };
    constexpr Cube kCubes[] = {{1e-9, false}, {1.5e-9, false}, {2e-9, true}, {5e-9, true}, {1e-8, true}};
    for (const Cube& c : kCubes) {
        SCOPED_TRACE(c.side);
        theState.ClearErrors();
        LONG before = -1;
        Query<IModel>(&m_model)->GetSectionCount(&before);
        ComPtr<ISection> box;
        const HRESULT made = m_shapes->Box(c.side, c.side, c.side, box.Put());
        LONG after = -1;
        Query<IModel>(&m_model)->GetSectionCount(&after);
        if (c.meshes) {
            ASSERT_EQ(made, status::kOk);
            // The audit's fixed area floor counts every triangle of so small a cube degenerate:
            // here no triangle may be thinner than a millionth of a face.
            const MeshAudit audit = AuditShape(*SectionOf(box), c.side);
            EXPECT_TRUE(audit.closed);
            EXPECT_EQ(audit.euler, 2);
            EXPECT_NEAR(audit.signedVolume, c.side * c.side * c.side, 1e-9 * c.side * c.side * c.side);
            EXPECT_GT(SmallestArea(TrianglesOf(*SectionOf(box))), 1e-6 * c.side * c.side);
            EXPECT_EQ(after, before + 1);
            continue;
        }
        EXPECT_EQ(made, status::kNotComputable);
        EXPECT_EQ(box.Get(), nullptr);
        EXPECT_EQ(after, before);
        EXPECT_EQ(theState.GetErrorCount(), 1);
    }
}

TEST_F(StdShapeSize, RevolutionsAreTheUnitShapeScaledAtAnySize)
{
    // Samples within a fixed 1e-5 of the axis counted as on it: a small sphere or cylinder had no
    // triangles, and a needle lost its tip.
    struct Shape
    {
        const char* name;
        std::function<HRESULT(IStdShape&, double, ISection**)> make;
    };
    const Shape kShapes[] = {
        {"sphere", [](IStdShape& s, double k, ISection** out) { return s.Sphere(k, out); }},
        {"cylinder", [](IStdShape& s, double k, ISection** out) { return s.Cylinder(k, k, k, out); }},
        {"thin cylinder", [](IStdShape& s, double k, ISection** out) { return s.Cylinder(k, k, 2e5 * k, out); }},
        {"needle", [](IStdShape& s, double k, ISection** out) { return s.Cylinder(k, 0, 1e8 * k, out); }},
    };
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ComPtr<ISection> unit;
        ASSERT_EQ(shape.make(*m_shapes.Get(), 1.0, unit.Put()), status::kOk);
        const MeshAudit reference = AuditShape(*SectionOf(unit), 1.0);
        ASSERT_TRUE(reference.closed);
        for (const double k : {5e-6, 1e-4, 1e3}) {
            SCOPED_TRACE(k);
            ComPtr<ISection> scaled;
            ASSERT_EQ(shape.make(*m_shapes.Get(), k, scaled.Put()), status::kOk);
            const MeshAudit audit = AuditShape(*SectionOf(scaled), k);
            EXPECT_TRUE(audit.closed);
            EXPECT_EQ(audit.euler, 2);
            EXPECT_EQ(audit.triangles, reference.triangles);
            EXPECT_NEAR(audit.signedVolume, k * k * k * reference.signedVolume,
                        1e-9 * k * k * k * reference.signedVolume);
        }
    }
}

TEST_F(StdShapeSize, ANeedleReachesItsTip)
{
    // Radius 1e-4 over a height of 1e4: the last profile piece used to be dropped at 9333.
    ComPtr<ISection> needle;
    ASSERT_EQ(m_shapes->Cylinder(1e-4, 0, 1e4, needle.Put()), status::kOk);
    double top = 0.0;
    for (const TriangleCorners& t : TrianglesOf(*SectionOf(needle))) {
        for (const Point& p : t) {
            top = std::max(top, p[2]);
        }
    }
    EXPECT_EQ(top, 1e4);
    EXPECT_TRUE(AuditShape(*SectionOf(needle), 1e-4).closed);
}

TEST_F(StdShapeSize, ASmallEndOfALargeCylinderKeepsItsRing)
{
    // An end radius below 1e-5 of the largest radius counted as on the axis: the end became a tip.
    struct Dims
    {
        double r0, r1, h;
    };
    constexpr Dims kCylinders[] = {{3859, 0.025, 3207}, {1e3, 1e-3, 1e3}, {2e5, 1.0, 10}};
    for (const Dims& d : kCylinders) {
        SCOPED_TRACE(Name(d.r0, d.r1, d.h));
        ComPtr<ISection> cylinder;
        ASSERT_EQ(m_shapes->Cylinder(d.r0, d.r1, d.h, cylinder.Put()), status::kOk);
        auto* revolution = dynamic_cast<CSectSOR*>(SectionOf(cylinder));
        ASSERT_NE(revolution, nullptr);
        const double slices = revolution->GetStrip().GetSliceCount();
        // The frustum of regular polygons of S corners round the two radii.
        const double volume =
            slices * std::sin(2.0 * std::numbers::pi / slices) * d.h * (d.r0 * d.r0 + d.r0 * d.r1 + d.r1 * d.r1) / 6.0;
        const MeshAudit audit = Audit(TrianglesOf(*revolution), 1e-6 * d.r1);
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
    }
}

TEST_F(StdShapeSize, RevolutionsFinerThanTheirSizeCanHoldAreRefused)
{
    // A tube or an end far thinner than the solid is long: corners that the closure test of the
    // library cannot tell apart. Such a shape fails with its reason instead of being handed out.
    struct Shape
    {
        const char* name;
        ShapeCall make;
    };
    const Shape kShapes[] = {
        {"thin torus", [](IStdShape& s, ISection** out) { return s.Torus(6377, 1e-9, out); }},
        {"long needle", [](IStdShape& s, ISection** out) { return s.Cylinder(1.2e-5, 1e-9, 273546, out); }},
    };
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ExpectRefused(shape.make, status::kNotComputable, kOpenSolidMessage);
        LONG count = -1;
        Query<IModel>(&m_model)->GetSectionCount(&count);
        EXPECT_EQ(count, 0);
    }
}

} // namespace
} // namespace svgeom::test
