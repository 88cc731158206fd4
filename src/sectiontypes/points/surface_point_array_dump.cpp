// The debug section of an array of surface points.

#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/points/surface_point_array.h"

namespace svgeom {

// The points are first copied into a plain array, which the static SampledLine overload below
// turns into the section.
Section* SurfacePointArray::CreateDump() const
{
    CArray<SMat> points;
    CopyTo(points, 0, -1);
    return SampledLine::CreateDump(points);
}

// The array is sized before the loop because the points are set by index. An empty input gives a
// section without points.
SegmentStripSection* SampledLine::CreateDump(const CArray<SMat>& points)
{
    auto* section = new SegmentStripSection;
    section->SetArraySize(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        section->SetPoint(static_cast<int>(i), points[i]);
    }
    return section;
}

} // namespace svgeom
