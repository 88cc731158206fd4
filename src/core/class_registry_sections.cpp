#include "svgeom/core/class_registry.h"

namespace svgeom {

namespace {

constexpr const char* kShortName3D = "3DSection";
constexpr const char* kShortNameSOR = "SORSection";
constexpr const char* kShortNameMesh = "MeshSection";
constexpr const char* kShortNameSegmentStrip = "SegmentStrip";

} // namespace

const char* ClassRegistry::GetSectionShortName(ESectType kind)
{
    switch (kind) {
    case eSectType3D:
        return kShortName3D;
    case eSectTypeSOR:
        return kShortNameSOR;
    case eSectTypeMesh:
        return kShortNameMesh;
    case eSectTypeSegmentStrip:
        return kShortNameSegmentStrip;
    default:
        return nullptr;
    }
}

SectionInfo* ClassRegistry::RegisterSection(const CString& className, int axialKnots, bool closed, int lineCount,
                                            bool hasEdge)
{
    CObject* existing = nullptr;
    if (className.empty() || m_mapSections.Lookup(className, existing) || !GetInfo(className)) {
        return nullptr;
    }
    // TODO(SectionInfo): create SectionInfo(short name of the class record, axialKnots, closed,
    // lineCount, hasEdge), list it in m_mapSections under className and answer it.
    static_cast<void>(axialKnots), static_cast<void>(closed), static_cast<void>(lineCount), static_cast<void>(hasEdge);
    return nullptr;
}

SectionInfo* ClassRegistry::GetSectionInfo(const char* className) const
{
    CObject* value = nullptr;
    if (!className || !m_mapSections.Lookup(className, value)) {
        return nullptr;
    }
    // TODO(SectionInfo): answer the record listed (a SectionInfo cast from the stored CObject).
    return nullptr;
}

bool ClassRegistry::GetSectionInfo(const CString& className, SectionInfo& out) const
{
    SectionInfo* record = GetSectionInfo(className.c_str());
    // TODO(SectionInfo): copy the record into `out` with SectionInfo::Copy.
    static_cast<void>(out);
    return record != nullptr;
}

SectionInfo* ClassRegistry::GetSectionInfo(ESectType kind) const
{
    const char* shortName = GetSectionShortName(kind);
    return shortName ? FindSection(shortName) : nullptr;
}

SectionInfo* ClassRegistry::FindSection(const char* shortName) const
{
    const ClassInfo* info = shortName ? Find(CString(shortName)) : nullptr;
    return info ? GetSectionInfo(info->GetRTClass()->m_lpszClassName) : nullptr;
}

bool ClassRegistry::HasAxiBase(const CString& className) const
{
    // TODO(SectionInfo): answer HasAxiBase() of the class's section record, false without one.
    static_cast<void>(className);
    return false;
}

} // namespace svgeom
