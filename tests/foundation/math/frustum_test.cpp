#include "svgeom/foundation/math/frustum.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A camera at (1, 2, 3) whose y is global z: it looks along global +y.
MFrame Camera()
{
    MFrame frame;
    frame.SetOrigin(1, 2, 3);
    frame.SetAxes(0, SMat(1, 0, 0), 1, SMat(0, 0, 1));
    return frame;
}

TEST(Frustum, CornersGoRoundTheNearRectangleAndWidenToTheFarOne)
{
    const Frustum perspective(MFrame(), -1, 2, -3, 4, 2, 6, /*ortho=*/false);
    const Frustum ortho(MFrame(), -1, 2, -3, 4, 2, 6, /*ortho=*/true);
    struct Case
    {
        int corner;
        SMat perspective;
        SMat ortho;
    };
    const Case cases[] = {
        {0, SMat(-1, -3, -2), SMat(-1, -3, -2)}, {1, SMat(2, -3, -2), SMat(2, -3, -2)},
        {2, SMat(2, 4, -2), SMat(2, 4, -2)},     {3, SMat(-1, 4, -2), SMat(-1, 4, -2)},
        {4, SMat(-3, -9, -6), SMat(-1, -3, -6)}, {6, SMat(6, 12, -6), SMat(2, 4, -6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        EXPECT_TRUE(perspective.GetFrustumCorner(c.corner, /*bGlobal=*/false).IsSame(c.perspective));
        EXPECT_TRUE(ortho.GetFrustumCorner(c.corner, /*bGlobal=*/false).IsSame(c.ortho));
    }
    EXPECT_TRUE(perspective.GetFrustumCorner(8, false).IsSame(SMat()));
    EXPECT_TRUE(perspective.GetFrustumCorner(-1, false).IsSame(SMat()));
}

TEST(Frustum, GlobalCornersAndTheApexFollowTheFrame)
{
    const Frustum frustum(Camera(), -1, 1, -1, 1, 1, 3, /*ortho=*/false);
    // Local (x, y, z) lies at (1 + x, 2 − z, 3 + y).
    EXPECT_TRUE(frustum.GetFrustumCorner(0, /*bGlobal=*/true).IsSame(SMat(0, 3, 2), 1e-12));
    EXPECT_TRUE(frustum.GetFrustumCorner(6, /*bGlobal=*/true).IsSame(SMat(4, 5, 6), 1e-12));
    EXPECT_TRUE(frustum.GetApex(/*bLocal=*/true).IsSame(SMat()));
    EXPECT_TRUE(frustum.GetApex(/*bLocal=*/false).IsSame(SMat(1, 2, 3)));
}

} // namespace
} // namespace svgeom
