#include "support/mesh_audit.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

std::vector<TriangleCorners> UnitCube()
{
    const Point p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    std::vector<TriangleCorners> triangles;
    for (const auto& f : faces) {
        triangles.push_back({p[f[0]], p[f[1]], p[f[2]]});
        triangles.push_back({p[f[0]], p[f[2]], p[f[3]]});
    }
    return triangles;
}

TEST(MeshAudit, ClosedCubeHasItsVolumeAreaAndEuler)
{
    const MeshAudit audit = Audit(UnitCube());
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_EQ(audit.vertices, 8u);
    EXPECT_NEAR(audit.area, 6.0, 1e-12);
    EXPECT_NEAR(audit.signedVolume, 1.0, 1e-12);
    EXPECT_EQ(audit.degenerate, 0u);
}

TEST(MeshAudit, OpenOrInvertedOrDegenerateIsSeen)
{
    auto open = UnitCube();
    open.pop_back();
    const MeshAudit openAudit = Audit(open);
    EXPECT_FALSE(openAudit.closed);
    EXPECT_EQ(openAudit.boundaryEdges, 3u);

    auto inverted = UnitCube();
    for (auto& t : inverted) {
        std::swap(t[1], t[2]);
    }
    EXPECT_NEAR(Audit(inverted).signedVolume, -1.0, 1e-12);

    auto doubled = UnitCube();
    doubled.push_back(doubled.front());
    EXPECT_FALSE(Audit(doubled).closed);

    const MeshAudit flat = Audit({{Point{0, 0, 0}, Point{1, 0, 0}, Point{2, 0, 0}}});
    EXPECT_EQ(flat.degenerate, 1u);
}

TEST(MeshAudit, WeldsAcrossCellWalls)
{
    const double e = 1e-10;
    const MeshAudit audit =
        Audit({{Point{-e, 0, 0}, Point{1, 0, 0}, Point{0, 1, 0}}, {Point{e, 0, 0}, Point{0, 1, 0}, Point{1, 0, 0}}});
    EXPECT_EQ(audit.vertices, 3u);
    EXPECT_TRUE(audit.closed);
}

} // namespace
} // namespace svgeom::test
