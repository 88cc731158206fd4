/*
 * Checks that a simplex turned into a 3D triangle keeps both its vertex pointers and their
 * coordinates, and that barycentric weights are applied in corner order.
 */
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle3d_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(SimplexConversion, TheTriangleKeepsCornersAndVertices)
{
    Vertex a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
    const Simplex s(&a, &b, &c);
    Triangle3DEx triangle;
    s.ToTriang3DEx(triangle);
    const Vertex* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(triangle.GetVertexOf(i), corners[i]);
        EXPECT_TRUE(triangle.GetVertex(i).Is(corners[i]->GetPoint()));
    }
    // With these weights b gives 0.25 · 2 = 0.5 in x and c gives the same in y.
    const double w[3] = {0.5, 0.25, 0.25};
    SMat p;
    s.GetPointBaricentr(w, p);
    EXPECT_TRUE(p.Is(SMat(0.5, 0.5, 0.0)));
}

} // namespace
} // namespace svgeom
