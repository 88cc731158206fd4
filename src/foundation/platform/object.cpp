/*
 * Answers what class an object has at run time by walking linked class records, and finds such
 * records by name. Each record points to that of its base class, so a test of kind follows the
 * chain upwards, while lookups by name go through one map that Register fills.
 */
#include "svgeom/foundation/platform/object.h"

#include <string_view>
#include <unordered_map>

namespace svgeom {

namespace {

std::unordered_map<std::string_view, const CRuntimeClass*>& ClassesByName()
{
    // Built on first use, so records registered during static initialisation find it ready. The
    // keys are views of the records' own names, which must therefore outlive the map.
    static std::unordered_map<std::string_view, const CRuntimeClass*> classes;
    return classes;
}

} // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), CRuntimeClass::kNoSchema,
                                             nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* record = this; record; record = record->m_pBaseClass) {
        if (record == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name)
{
    return name ? FromName(std::string_view(name)) : nullptr;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    const auto& classes = ClassesByName();
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

void CRuntimeClass::Register(const CRuntimeClass* record)
{
    // The first record under a name stays; emplace ignores a later one with the same name.
    ClassesByName().emplace(std::string_view(record->m_lpszClassName), record);
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* record) const
{
    return record && GetRuntimeClass()->IsDerivedFrom(record);
}

bool CObject::IsSerializable() const
{
    return GetRuntimeClass()->IsSerializable();
}

} // namespace svgeom
