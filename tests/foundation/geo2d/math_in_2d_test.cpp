#include "svgeom/foundation/geo2d/arcs/corner2d.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/triangle3d.h"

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

// The cross-section of a convex edge, as an edge builds it: face 0 along +x with its normal +y,
// face 1 towards (−1, −1).
Corner2D ConvexEdge()
{
    Corner2D corner(1);
    corner.SetPoint(0, -1.0, -1.0);
    corner.SetPoint(1, 0.0, 0.0);
    corner.SetPoint(2, 1.0, 0.0);
    return corner;
}

TEST(Triangle3D, LocatesAgainstTwoFacesThroughTheirCrossSection)
{
    const Corner2D corner = ConvexEdge();
    struct Case
    {
        C2DPoint p;
        Plane::ELocn locn;
    };
    const Case cases[] = {
        {C2DPoint(0.0, 1.0), Plane::locnFront},   // over face 0, outside the solid
        {C2DPoint(-2.0, 0.5), Plane::locnFront},  // beyond face 1's plane
        {C2DPoint(0.5, -2.0), Plane::locnBehind}, // within the solid's wedge
        {C2DPoint(3.0, 0.0), Plane::locnOn},      // on face 0
        {C2DPoint(0.0, 0.0), Plane::locnOn},      // on the edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Triangle3D::To3DLocn(corner.GetPointLocation(c.p, 0)), c.locn) << c.p.X() << ", " << c.p[1];
    }
    const CMLine inside(C2DPoint(0.5, 0.5), C2DPoint(-1.0, 2.0));
    EXPECT_EQ(Plane::ToPlaneLocation(corner.GetSegmentLocation(inside, nullptr, nullptr)), Plane::segmFront);
    const CMLine crossing(C2DPoint(0.5, 0.5), C2DPoint(0.5, -0.5));
    EXPECT_EQ(Plane::ToPlaneLocation(corner.GetSegmentLocation(crossing, nullptr, nullptr)), Plane::segmCrossing);
}

} // namespace
} // namespace svgeom
