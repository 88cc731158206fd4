#include "svgeom/foundation/geo2d/polyline_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace svgeom {
namespace {

/// The square of side `side` with its lower left corner at `corner`, counter-clockwise.
std::vector<C2DPoint> Square(C2DPoint corner, double side)
{
    return {corner, C2DPoint(corner.X() + side, corner.Y()), C2DPoint(corner.X() + side, corner.Y() + side),
            C2DPoint(corner.X(), corner.Y() + side)};
}

TEST(PolylineFaults, SignedAreaKeepsItsSignFarFromTheOrigin)
{
    struct Case
    {
        const char* name;
        C2DPoint corner;
        double side;
    };
    // Far out, the products of the absolute coordinates are 1e12 and their rounding is larger than
    // the area of the small square.
    const Case cases[] = {
        {"unit square", C2DPoint(0, 0), 1.0},
        {"small square far out", C2DPoint(1e6, -1e6), 1e-6},
        {"tiny square near", C2DPoint(3, 4), 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<C2DPoint> loop = Square(c.corner, c.side);
        // The sides as the corners hold them: far out, the corners are rounded.
        const double area = (loop[1].X() - loop[0].X()) * (loop[2].Y() - loop[1].Y());
        EXPECT_NEAR(SignedArea(loop), area, 1e-9 * area);
        std::reverse(loop.begin(), loop.end());
        EXPECT_NEAR(SignedArea(loop), -area, 1e-9 * area);
    }
}

} // namespace
} // namespace svgeom
