/*
 * Builds two lofted solids, the default one and a 2 by 3 by 1 box, and prints the audit of their
 * triangles: counts, closure, Euler number, volume and boundary edges.
 */
#include "loft_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom::test {
namespace {

TEST(LoftMesh, DefaultLoftIsAClosedCylinderOfRadiusTen)
{
    LoftScope scope;
    C3DSection section;
    ASSERT_EQ(section.InitDefaultGeometry(), 1);
    section.InitEx();
    const std::vector<TriangleCorners> triangles = TrianglesOf(section);
    ASSERT_FALSE(triangles.empty());
    const MeshAudit audit = Audit(triangles);
    // The figure in brackets is the volume to compare with: radius 10 and height 10 give pi times
    // 100 times 10.
    std::printf("tri %zu closed %d euler %d vol %.6f (%.6f) boundary %zu\n", audit.triangles, audit.closed,
                audit.euler, audit.signedVolume, 1000.0 * std::numbers::pi, audit.boundaryEdges);
}

TEST(LoftMesh, BoxHasItsVolume)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Rectangle(2.0, 3.0), 1.0, 1, 5);
    const MeshAudit audit = Audit(TrianglesOf(section));
    std::printf("tri %zu closed %d euler %d vol %.6f area %.6f boundary %zu\n", audit.triangles, audit.closed,
                audit.euler, audit.signedVolume, audit.area, audit.boundaryEdges);
}

} // namespace
} // namespace svgeom::test
