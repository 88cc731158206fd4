// View frustums as display sections of the debug channel.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/foundation/math/frustum.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cstdint>
#include <vector>

namespace svgeom {

namespace {

/// The wireframe's points: the eight corners, an unused point, and the apex.
constexpr int kWireframePoints = 10;
constexpr int kApexPoint = 9;
/// Ends a polyline in the references.
constexpr std::int32_t kEnd = -1;
/// The wireframe's polylines by point: the near and far rectangles, the side edges, and the far
/// corners joined to the apex.
const std::vector<std::vector<std::int32_t>> kWireframePolylines = {
    {0, 1, 2, 3, 0}, {4, 5, 6, 7, 4}, {0, 4},          {1, 5},          {2, 6},
    {3, 7},          {4, kApexPoint}, {5, kApexPoint}, {6, kApexPoint}, {7, kApexPoint},
};
constexpr const char* kFrustumName = "Frustum";

/// The box that an orthographic frustum spans, in its frame.
BoxEx* CreateFrustumBox(const Frustum& frustum)
{
    auto* box = new BoxEx();
    box->SetFrame(frustum.GetFrame());
    for (int i = 0; i < Frustum::kCornerCount; ++i) {
        box->Include(frustum.GetFrustumCorner(i, /*bGlobal=*/true));
    }
    return box;
}

} // namespace

SegmentStripSection* StateGeomDbg::CreateFrustumWireframe(const Frustum& frustum)
{
    auto* section = new SegmentStripSection();
    section->SetArraySize(kWireframePoints);
    for (int i = 0; i < Frustum::kCornerCount; ++i) {
        section->SetPoint(i, frustum.GetFrustumCorner(i, /*bGlobal=*/false));
    }
    section->SetPoint(kApexPoint, frustum.GetApex(/*bLocal=*/true));
    std::vector<std::int32_t> references;
    for (const std::vector<std::int32_t>& polyline : kWireframePolylines) {
        references.insert(references.end(), polyline.begin(), polyline.end());
        references.push_back(kEnd);
    }
    section->SetRefCount(static_cast<int>(references.size()));
    for (std::size_t k = 0; k < references.size(); ++k) {
        section->SetPointRef(static_cast<int>(k), references[k]);
    }
    section->SetFrame(frustum.GetFrame());
    return section;
}

void StateGeomDbg::DumpFrustum(const Frustum& frustum, bool /*unused*/)
{
    if (frustum.IsOrtho()) {
        BoxEx* box = CreateFrustumBox(frustum);
        box->Dump(/*bNewLine=*/true, /*bCompact=*/false, kFrustumName);
        box->Release();
        return;
    }
    SegmentStripSection* section = CreateFrustumWireframe(frustum);
    section->SetName(kFrustumName);
    Dump(reinterpret_cast<DumpKey>(section), section, /*dumpNow=*/false, /*transient=*/false);
    section->Release();
}

} // namespace svgeom
