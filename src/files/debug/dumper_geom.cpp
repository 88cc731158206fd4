#include "svgeom/files/debug/dumper_geom.h"

#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

namespace svgeom {

SegmentStripSection* DumperGeom::CreateDump(const std::vector<SMat>& points)
{
    SegmentStripSection* section = SampledLine::CreateDump(points);
    section->UpdateState(/*closed=*/false);
    section->SetPointSize(kPointSize);
    section->SetPointColor(0, 1.0F, 0.0F, 0.0F);
    return section;
}

SegmentStripSection* DumperGeom::CreateDump(const SampledLine& line)
{
    std::vector<SMat> points;
    points.reserve(static_cast<std::size_t>(line.GetPointCount()) + 1);
    for (int i = 0; i < line.GetPointCount(); ++i) {
        points.push_back(line.GetTablePoint(i));
    }
    if (line.IsClosed() && !points.empty()) {
        points.push_back(points.front());
    }
    return CreateDump(points);
}

SegmentStripSection* DumperGeom::CreateFrustumDump(const Frustum& /*frustum*/)
{
    return new SegmentStripSection();
}

} // namespace svgeom
