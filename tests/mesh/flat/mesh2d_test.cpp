/*
 * Builds a flat square from two triangles over caller-owned points and checks vertex listing and
 * reversal of orientation.
 */
#include "svgeom/mesh/flat/mesh2d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

TEST(Mesh2D, TrianglesShareTheirPointsAndReverseTogether)
{
    C2DPoint p0(0, 0), p1(1, 0), p2(1, 1), p3(0, 1);
    Mesh2D mesh;
    std::vector<std::unique_ptr<Triangle2D>> owned;
    owned.emplace_back(mesh.AddTriangle(&p0, &p1, &p2));
    owned.emplace_back(mesh.AddTriangle(&p0, &p2, &p3));
    EXPECT_EQ(mesh.GetCount(), 2);
    EXPECT_EQ(mesh.GetTail(), owned[1].get());

    CTypedPtrList<CObList, C2DPoint*> points;
    points.AddTail(&p3);
    // Only points not yet listed are appended: p3 stays in front, and p0 and p2, used by both
    // triangles, appear once.
    mesh.ListVertices(points, nullptr);
    std::vector<C2DPoint*> listed;
    for (POSITION p = points.GetHeadPosition(); p;) {
        listed.push_back(points.GetNext(p));
    }
    EXPECT_EQ(listed, (std::vector<C2DPoint*>{&p3, &p0, &p1, &p2}));

    mesh.SwapOrientation();
    EXPECT_FALSE(owned[0]->GetOrientation());
    EXPECT_FALSE(owned[1]->GetOrientation());
    mesh.SwapOrientation();
    EXPECT_TRUE(owned[0]->GetOrientation());
    // Two reversals cancel out, down to the order of the corners.
    EXPECT_EQ(owned[0]->GetCorner(1), &p1);
}

} // namespace
} // namespace svgeom
