#include "svgeom/core/registry/class_registry.h"

#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace svgeom {

namespace {

constexpr std::string_view kUserNameLine = "2dline";
constexpr std::string_view kUserNameArc = "2darc";
constexpr const char* kAxialLineClass = "CAxiLine";
constexpr const char* kAxialArcClass = "CAxiArc";
constexpr const char* kProfileLineClass = "CPrLine";
constexpr const char* kProfileArcClass = "CPrArc";

std::string Lowered(const char* text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

/// The line record of a family that lives on a floor above, found by class name; null when the
/// family is not derived from it.
const CRuntimeClass* FamilyLine(const CRuntimeClass* family, const char* lineClass)
{
    const CRuntimeClass* line = CRuntimeClass::FromName(lineClass);
    return line && family->IsDerivedFrom(line) ? line : nullptr;
}

/// The line or arc record of such a family by segment kind.
const CRuntimeClass* FamilySegment(CMLine::ESegmentType type, const CRuntimeClass* line, const char* arcClass)
{
    switch (type) {
    case CMLine::eSegmentLine:
        return line;
    case CMLine::eSegmentArc:
        return CRuntimeClass::FromName(arcClass);
    }
    return nullptr;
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
    // The profile edges and the axial pieces live on a floor above; their records are found by name.
    if (const CRuntimeClass* profileLine = FamilyLine(family, kProfileLineClass)) {
        return FamilySegment(type, profileLine, kProfileArcClass);
    }
    if (const CRuntimeClass* axialLine = FamilyLine(family, kAxialLineClass)) {
        return FamilySegment(type, axialLine, kAxialArcClass);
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
    if (const CRuntimeClass* profileLine = FamilyLine(family, kProfileLineClass)) {
        if (lowered == kUserNameLine) {
            return profileLine;
        }
        return lowered == kUserNameArc ? CRuntimeClass::FromName(kProfileArcClass) : nullptr;
    }
    return nullptr;
}

} // namespace svgeom
