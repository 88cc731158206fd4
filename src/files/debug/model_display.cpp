// Outside curves shown in a model as display sections.

#include "svgeom/model/model.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/dumper_geom.h"
#include "svgeom/foundation/shapes/curve_interface.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/points/surface_point_array.h"
#include "svgeom/surface/points/surface_point_array_oi.h"

#include <exception>
#include <memory>

namespace svgeom {

namespace {

constexpr const char* kDisplayRefusal =
    "Sorry mate. IModel2.Display() currently cannot add this type of object. Please let us know";
/// A line that rides on a surface is resampled this far off it, in sizes of the model.
constexpr double kSurfaceOffsetRatio = 0.001;

struct LineRelease
{
    void operator()(Line* line) const { line->Release(); }
};
using LinePtr = std::unique_ptr<SampledLine, LineRelease>;

/// The line filled from the surface points that ride on `line`, or null when it carries none. When
/// filling fails the line lets go of its points, which then show through the line itself.
LinePtr ResampleFromSurface(SampledLine& line, double offset)
{
    const auto* points = static_cast<const SurfacePointArray*>(line.GetData(SurfacePointArrayOI::kLineDataCode));
    if (!points) {
        return nullptr;
    }
    LinePtr resampled(new SampledLine());
    try {
        points->CopyTo(offset, resampled.get());
        return resampled;
    } catch (const std::exception&) {
        line.SetData(nullptr, 0);
        return nullptr;
    }
}

} // namespace

Section* Model::Display(IUnknown* object, bool /*unused*/)
{
    if (!object) {
        return nullptr;
    }
    ComPtr<ICurve> curve = Query<ICurve>(object);
    auto* line = curve ? ObjectFromInterfaceAs<SampledLine>(curve.Get()) : nullptr;
    if (!line) {
        theState.PushError(kDisplayRefusal, false, true);
        return nullptr;
    }
    const LinePtr resampled = ResampleFromSurface(*line, kSurfaceOffsetRatio * GetMaxDimens());
    SegmentStripSection* section = DumperGeom::CreateDump(resampled ? *resampled : *line);
    if (!section) {
        return nullptr;
    }
    Add(section);
    return section;
}

} // namespace svgeom
