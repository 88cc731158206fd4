// The standard solids at extreme sizes and proportions: each is a closed, outward solid with its
// closed-form volume, whatever its size, or it is refused.

#include "std_shape_fixture.h"

#include "svgeom/foundation/platform/status.h"

#include <algorithm>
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

} // namespace
} // namespace svgeom::test
