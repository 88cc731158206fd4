#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cstdint>
#include <cstdio>

namespace svgeom {

// A vertex strip shown as a section: a polyline with an optional arrowhead at its end, or a point
// cloud. It lives beside the section types, which stand above the strip.

namespace {

constexpr double kDirectionTolerance = 1e-10;
/// Where the arrowhead's base lies before the end, and how wide it is, in lengths of the tail edge.
constexpr double kPointerBack = 0.1;
constexpr double kPointerWidth = 0.03;
constexpr BYTE kDumpPointSize = 5;
constexpr const char* kDumpNameFormat = "VertexStrip %#8x";
const GLColor kDefaultDumpColor(1.0F, 0.0F, 0.0F);

/// A three-point section at the strip's end, pointing along its tail edge; null when that edge has
/// no direction.
SegmentStripSection* CreatePointer(const VertexSegmentBase& tail)
{
    SMat q;
    tail.GetEnd(1, q);
    const double length = tail.GetLength();
    SMat along = tail.GetVector();
    if (!along.Normalize(kDirectionTolerance)) {
        return nullptr;
    }
    SMat across;
    along.GetAnyOrthoVect(across);
    MFrame frame;
    frame.SetOrigin(q);
    frame.SetAxis(0, along);
    frame.SetAxis(1, across);
    frame.Init(2, /*bRightHanded=*/true);
    frame.Translate(-kPointerBack * length, 0.0, 0.0);

    auto* pointer = new SegmentStripSection();
    pointer->SetPointCount(3, /*closed=*/false, /*rebuild=*/true);
    pointer->SetName("Pointer");
    SMat side0(0.0, kPointerWidth * length, 0.0);
    SMat side1(0.0, 0.0, kPointerWidth * length);
    frame.ToGlobal(side0);
    frame.ToGlobal(side1);
    pointer->SetPoint(0, side0);
    pointer->SetPoint(1, q);
    pointer->SetPoint(2, side1);
    return pointer;
}

} // namespace

PointArraySection* VertexStrip::CreateSection(BYTE pointSize, bool bPointer, bool bPolyline, float* pColor)
{
    PointArraySection* section = nullptr;
    if ((GetCount() > 0 || bPolyline) && GetConnectorCount() >= 2) {
        auto* strip = new SegmentStripSection();
        strip->Add(this);
        if (bPointer && GetCount() > 0) {
            if (SegmentStripSection* pointer = CreatePointer(*GetEndElem(/*first=*/false))) {
                strip->AddChild(pointer, -1);
            }
        }
        if (GetClosedState() == eTriTrue) {
            strip->UpdateState(/*closed=*/true);
        }
        section = strip;
    } else {
        section = new PointArraySection();
        section->Add(this);
    }
    section->SetPointSize(pointSize);
    if (GetConnectorCount() > 0) {
        section->SetPointColor(0, pColor ? GLColor(pColor[0], pColor[1], pColor[2]) : kDefaultDumpColor);
    }
    return section;
}

PointArraySection* VertexStrip::CreateDump(bool bPointer, bool bPolyline, float* pColor)
{
    PointArraySection* section = CreateSection(kDumpPointSize, bPointer, bPolyline, pColor);
    char name[32];
    // The name carries the low word of the address, as the viewer shows it.
    std::snprintf(name, sizeof(name), kDumpNameFormat, static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this)));
    section->SetName(name);
    return section;
}

} // namespace svgeom
