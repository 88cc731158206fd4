/*
 * Rebuilds a line as a SampledLine from the legacy points, one sample for each point in the same
 * order, and writes a line back as the polyline that GetPolyline yields.
 */
#include "svgeom/foundation/legacy/og_pipe.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/foundation/shapes/sampled_line.h"

// Conversions of a line from and into the legacy polyline.

namespace svgeom {

Line* Line::CreateLine(const OG::MLine& legacy)
{
    auto* line = new SampledLine();
    line->SetPointCount(static_cast<int>(legacy.points.size()));
    for (std::size_t i = 0; i < legacy.points.size(); ++i) {
        line->SetPoint(static_cast<int>(i), SMat(legacy.points[i].v));
    }
    line->Init();
    return line;
}

// The result is newly allocated and not kept here, so the caller takes it over.
OG::MLine* Line::CloneOG() const
{
    std::vector<SMat> points;
    GetPolyline(points);
    auto* legacy = new OG::MLine();
    legacy->points.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].CopyTo(legacy->points[i]);
    }
    return legacy;
}

} // namespace svgeom
