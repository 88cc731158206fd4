/*
 * Tests the mesh checker that other tests can lean on, using a unit cube whose figures are known
 * by hand. The cube is audited whole, then with a triangle missing, turned inside out, with a
 * triangle doubled and squashed nearly flat. Each variant should change a particular finding.
 */
#include "support/mesh_audit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::test {
namespace {

std::vector<TriangleCorners> UnitCube()
{
    const Point p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Corners run counterclockwise as seen from outside, which makes the signed volume positive.
    // Each face is split along its diagonal from the first to the third corner, giving 12
    // triangles.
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
    // 8 corners - 18 edges + 12 triangles = 2.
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
    // The removed triangle leaves its three edges with one neighbour each.
    EXPECT_EQ(openAudit.boundaryEdges, 3u);

    auto inverted = UnitCube();
    for (auto& t : inverted) {
        // Swapping two corners turns the triangle over, so the volume keeps its size and changes
        // sign.
        std::swap(t[1], t[2]);
    }
    EXPECT_NEAR(Audit(inverted).signedVolume, -1.0, 1e-12);

    auto doubled = UnitCube();
    // The edges of the repeated triangle now have three users and no longer pair up.
    doubled.push_back(doubled.front());
    EXPECT_FALSE(Audit(doubled).closed);

    const MeshAudit flat = Audit({{Point{0, 0, 0}, Point{1, 0, 0}, Point{2, 0, 0}}});
    EXPECT_EQ(flat.degenerate, 1u);
}

TEST(MeshAudit, WeldsAcrossCellWalls)
{
    // Two of the corners lie 2e-10 apart on either side of x = 0. They must still weld, which
    // leaves 3 vertices of 4 distinct points and lets the edges of the two opposite triangles
    // cancel.
    const double e = 1e-10;
    const MeshAudit audit =
        Audit({{Point{-e, 0, 0}, Point{1, 0, 0}, Point{0, 1, 0}}, {Point{e, 0, 0}, Point{0, 1, 0}, Point{1, 0, 0}}});
    EXPECT_EQ(audit.vertices, 3u);
    EXPECT_EQ(audit.boundaryEdges, 0u);
    // A sheet of two sides bounds nothing.
    EXPECT_TRUE(audit.flat);
    EXPECT_FALSE(audit.closed);
}

TEST(MeshAudit, ACubeFlatterThanTheWeldAcrossAnyDirectionIsNotClosed)
{
    // The cube squashed across (1, 2, 3) / |(1, 2, 3)|, whose width along it is 6 / |(1, 2, 3)|:
    // to 1e-12 its corners weld two by two and every edge finds its reverse, yet it bounds nothing;
    // to 1e-8 it is a thin solid.
    const double n = std::sqrt(14.0);
    const Point d{1 / n, 2 / n, 3 / n};
    for (const double width : {1e-12, 1e-8}) {
        auto triangles = UnitCube();
        for (auto& t : triangles) {
            for (Point& p : t) {
                // Signed distance from the cube's centre along the unit vector d. The extreme
                // corners lie at 3 / n on either side, so scaling by width * n / 6 brings the
                // whole extent from 6 / n to width.
                const double along = (p[0] - 0.5) * d[0] + (p[1] - 0.5) * d[1] + (p[2] - 0.5) * d[2];
                const double move = (width * n / 6.0 - 1.0) * along;
                p = {p[0] + move * d[0], p[1] + move * d[1], p[2] + move * d[2]};
            }
        }
        SCOPED_TRACE(width);
        // The weld distance of 1e-10 lies between the two widths, so the first cube is flat and
        // the second closed.
        const MeshAudit audit = Audit(triangles, 1e-10);
        EXPECT_EQ(audit.flat, width < 1e-10);
        EXPECT_EQ(audit.closed, !audit.flat);
    }
}

} // namespace
} // namespace svgeom::test
