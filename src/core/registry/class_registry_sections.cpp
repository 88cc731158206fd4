#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/section_info.h"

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
    const ClassInfo* info = className.empty() ? nullptr : GetInfo(className);
    if (!info || m_mapSections.Lookup(className, existing)) {
        return nullptr;
    }
    auto* record = new SectionInfo(info->GetShortName(), axialKnots, closed, lineCount, hasEdge);
    m_mapSections.SetAt(className, record);
    return record;
}

SectionInfo* ClassRegistry::GetSectionInfo(const char* className) const
{
    CObject* value = nullptr;
    if (!className || !m_mapSections.Lookup(className, value)) {
        return nullptr;
    }
    return dynamic_cast<SectionInfo*>(value);
}

bool ClassRegistry::GetSectionInfo(const CString& className, SectionInfo& out) const
{
    const SectionInfo* record = GetSectionInfo(className.c_str());
    if (record) {
        out.Copy(*record);
    }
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
    const SectionInfo* record = GetSectionInfo(className.c_str());
    return record && record->HasAxiBase();
}

} // namespace svgeom
