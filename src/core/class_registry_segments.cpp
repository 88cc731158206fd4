#include "svgeom/core/class_registry.h"

#include "svgeom/foundation/geo2d/cm_arc.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace svgeom {

namespace {

constexpr std::string_view kUserNameLine = "2dline";
constexpr std::string_view kUserNameArc = "2darc";
constexpr const char* kAxialLineClass = "CAxiLine";
constexpr const char* kAxialArcClass = "CAxiArc";

std::string Lowered(const char* text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

const CRuntimeClass* ClassRegistry::GetSegmentRTClass(CMLine::ESegmentType type, const CRuntimeClass* family)
{
    if (!family) {
        return nullptr;
    }
    if (family->IsDerivedFrom(RUNTIME_CLASS(CMLine))) {
        switch (type) {
        case CMLine::eSegmentLine:
            return RUNTIME_CLASS(CMLine);
        case CMLine::eSegmentArc:
            return RUNTIME_CLASS(CMArc);
        }
        return nullptr;
    }
    // TODO(CPrLine): a family derived from CPrLine answers CPrLine or CPrArc.
    // The axial pieces live on a floor above; their records are found by class name.
    const CRuntimeClass* axialLine = CRuntimeClass::FromName(kAxialLineClass);
    if (axialLine && family->IsDerivedFrom(axialLine)) {
        switch (type) {
        case CMLine::eSegmentLine:
            return axialLine;
        case CMLine::eSegmentArc:
            return CRuntimeClass::FromName(kAxialArcClass);
        }
    }
    return nullptr;
}

const CRuntimeClass* ClassRegistry::GetRTClassByUserName(const char* name, const CRuntimeClass* family)
{
    if (!family || !name) {
        return nullptr;
    }
    const std::string lowered = Lowered(name);
    if (family->IsDerivedFrom(RUNTIME_CLASS(CMLine))) {
        if (lowered == kUserNameLine) {
            return RUNTIME_CLASS(CMLine);
        }
        return lowered == kUserNameArc ? RUNTIME_CLASS(CMArc) : nullptr;
    }
    // TODO(CPrLine): a family derived from CPrLine answers CPrLine for "2dline" and CPrArc for "2darc".
    return nullptr;
}

} // namespace svgeom
