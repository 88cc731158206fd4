#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

namespace svgeom {

// The manifold dimension of a section, told apart by its class: polylines are curves, point clouds
// points, and every other section a surface.

namespace {

constexpr BYTE kPointsDimension = 0;
constexpr BYTE kCurveDimension = 1;
constexpr BYTE kSurfaceDimension = 2;

} // namespace

BYTE Section::GetManifoldDimension()
{
    if (IsKindOf(RUNTIME_CLASS(SegmentStripSection))) {
        return kCurveDimension;
    }
    if (IsKindOf(RUNTIME_CLASS(PointArraySection))) {
        return kPointsDimension;
    }
    return kSurfaceDimension;
}

} // namespace svgeom
