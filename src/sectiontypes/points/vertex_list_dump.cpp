// A vertex list shown as a point cloud in the debug viewer. It lives beside the section types,
// which stand above the list.

#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <cstdint>
#include <cstdio>

namespace svgeom {

namespace {

constexpr int kDumpPointSize = 2;

} // namespace

PointArraySection* VertexListBase::CreateDump() const
{
    auto* section = new PointArraySection();
    section->SetArraySize(GetCount());
    int k = 0;
    for (POSITION p = GetHeadPosition(); p; ++k) {
        section->SetPoint(k, GetNext(p)->GetPoint());
    }
    char name[32];
    std::snprintf(name, sizeof(name), "VertexList %08x", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this)));
    section->SetName(name);
    section->SetPointSize(kDumpPointSize);
    if (k > 0) {
        section->SetPointColor(0, 0.0F, 0.0F, 1.0F);
    }
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    return section;
}

} // namespace svgeom
