// A point strip snapped from surface points to the mesh vertices nearest them.

#include "support/unit_cube_section.h"
#include "surface_fixture.h"
#include "svgeom/meshelem/segment/vertex_strip.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

TEST(VertexStripSnap, NearestVerticesInOrderWithoutRepeats)
{
    MeshSection* section = NewUnitCubeSection();
    Simplex* s = SimplexesOf(*section->GetMesh()).front();
    // Two points beside corner 0, one beside corner 2, one back at corner 0.
    std::vector<SurfacePoint> points;
    for (const auto& [corner, shift] : {std::pair{0, 0.1}, std::pair{0, 0.2}, std::pair{2, 0.1}, std::pair{0, 0.1}}) {
        SurfacePoint point = PointOnTriangle(*section, s);
        point.SetUpdate(s->GetVtx(corner)->GetPoint() * (1.0 - shift) + Centroid(*s) * shift, /*update=*/true);
        points.push_back(point);
    }
    CPtrList list;
    for (SurfacePoint& point : points) {
        list.AddTail(&point);
    }
    VertexStrip strip;
    strip.DefineSnapToVerticesCore(&list);
    ASSERT_EQ(strip.GetConnectorCount(), 3);
    EXPECT_EQ(strip.GetConnectorIndex(s->GetVtx(2)), 1);
    EXPECT_EQ(strip.GetConnectorIndex(s->GetVtx(0)), 0);
    EXPECT_EQ(strip.GetCount(), 0);
    strip.RemoveAll();
    section->Release();
}

} // namespace
} // namespace svgeom::test
