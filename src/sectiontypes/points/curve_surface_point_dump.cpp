// The debug section of a chain of surface points.

#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/points/curve_surface_point.h"

namespace svgeom {

namespace {
/// The colour that marks the chain's first point.
constexpr float kHeadRed = 1.0F;
constexpr float kHeadGreen = 0.5F;
constexpr float kHeadBlue = 0.0F;
} // namespace

SegmentStripSection* CurveSurfacePoint::CreateDump() const
{
    auto* section = new SegmentStripSection;
    section->SetArraySize(GetCount());
    int i = 0;
    for (POSITION p = GetHeadPosition(); p; ++i) {
        section->SetPoint(i, GetNext(p)->pt());
    }
    section->SetLineWidth(kDumpLineWidth);
    if (!IsEmpty()) {
        section->SetPointColor(0, kHeadRed, kHeadGreen, kHeadBlue);
    }
    return section;
}

} // namespace svgeom
