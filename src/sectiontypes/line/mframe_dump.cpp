// A frame shown in the debug viewer: its three axes from its origin, red, green and blue. It lives
// beside the section types, which stand above the frame.

#include "svgeom/foundation/math/mframe.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <array>
#include <cstdint>

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;
/// Each axis is a polyline of its own: the origin and the axis' end.
constexpr int kPointsPerAxis = 2;
constexpr std::int32_t kEnd = -1;
constexpr int kAxisLineWidth = 2;
constexpr const char* kFrameDumpName = "Frame";
constexpr std::array<std::array<float, 3>, kAxisCount> kAxisColours = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

} // namespace

IUnknown* MFrame::CreateDump(double size) const
{
    auto* section = new SegmentStripSection();
    section->SetArraySize(kAxisCount * kPointsPerAxis);
    section->SetRefCount(kAxisCount * (kPointsPerAxis + 1));
    section->SetColorPerVtx(true);
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const int first = axis * kPointsPerAxis;
        SMat end;
        end[axis] = size;
        section->SetPoint(first, SMat());
        section->SetPoint(first + 1, end);
        const auto& [r, g, b] = kAxisColours[static_cast<std::size_t>(axis)];
        section->SetPointColor(first, r, g, b);
        section->SetPointColor(first + 1, r, g, b);
        const int ref = axis * (kPointsPerAxis + 1);
        section->SetPointRef(ref, first);
        section->SetPointRef(ref + 1, first + 1);
        section->SetPointRef(ref + 2, kEnd);
    }
    section->SetLineWidth(kAxisLineWidth);
    section->SetFrame(*this);
    section->SetName(kFrameDumpName);
    IUnknown* object = nullptr;
    const HRESULT answer = section->QueryInterface(ISectionStd::kIid, reinterpret_cast<void**>(&object));
    // The interface's reference is the caller's; the creator's goes.
    section->Release();
    return answer == status::kOk ? object : nullptr;
}

} // namespace svgeom
