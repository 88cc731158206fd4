#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/mframe.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(MFrame, ProjectsIntoItsPlane)
{
    MFrame frame;
    frame.SetOrigin(1.0, 1.0, 1.0);
    frame.Rotate(1.5707963267948966, 2); // x along global y
    C2DPoint point;
    double height = 0.0;
    frame.Project(SMat(3.0, 4.0, 6.0), point, &height);
    EXPECT_NEAR(point.X(), 3.0, 1e-15);
    EXPECT_NEAR(point[1], -2.0, 1e-15);
    EXPECT_EQ(height, 5.0);
    frame.ProjectVector(SMat(3.0, 4.0, 6.0), point);
    EXPECT_NEAR(point.X(), 4.0, 1e-15);
    EXPECT_NEAR(point[1], -3.0, 1e-15);
}

} // namespace
} // namespace svgeom
