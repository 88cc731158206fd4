#include "svgeom/foundation/geo2d/sv_polygon.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

// The outline of a section seen along an eye's axis, for picking by rectangles.

namespace {

constexpr int kBoxCorners = 8;

} // namespace

void Section::GetSilhouetteBasic(const MFrame& eye, double /*tolerance*/, SVPolygon& polygon)
{
    // The hull of the oriented box's corners seen from the eye holds the section's own geometry.
    BoxEx box;
    GetOrientedBoundingBox(box);
    polygon.Clear();
    if (!box.IsValid(false)) {
        return;
    }
    std::vector<C2DPoint> corners;
    for (int i = 0; i < kBoxCorners; ++i) {
        SMat corner;
        box.GetCornerGlobal(i, corner);
        eye.ToLocal(corner);
        corners.emplace_back(corner[0], corner[1]);
    }
    polygon.SetConvexHull(std::move(corners));
}

} // namespace svgeom
