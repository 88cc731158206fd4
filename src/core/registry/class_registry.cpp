#include "svgeom/core/registry/class_registry.h"

#include "svgeom/foundation/geo2d/elemt.h"

#include <cstring>

namespace svgeom {

// `theClassRegistry` is built first of the load-time globals, in their order (module/globals.cpp).
int ClassRegistry::m_nInstance = 0;

namespace {

ClassInfo* InfoOf(CObject* value)
{
    return static_cast<ClassInfo*>(value);
}

bool IsDerived(const ClassInfo* info, const CRuntimeClass* rtClass)
{
    return info && info->GetRTClass()->IsDerivedFrom(rtClass);
}

/// The record's class derives from `rtClass`, or `rtClass` from it.
bool IsRelated(const ClassInfo* info, const CRuntimeClass* rtClass)
{
    return IsDerived(info, rtClass) || (info && rtClass && rtClass->IsDerivedFrom(info->GetRTClass()));
}

} // namespace

ClassRegistry::ClassRegistry() : m_xTypeManager(this)
{
    ++m_nInstance;
}

ClassRegistry::~ClassRegistry()
{
    RemoveAll();
    if (m_pExLayer) {
        m_pExLayer->Release();
    }
    --m_nInstance;
}

void ClassRegistry::Init()
{
    RemoveAll();
    RegisterClass(RUNTIME_CLASS(Elemt), "RootElem", "Root element");
}

ClassInfo* ClassRegistry::RegisterClass(const CRuntimeClass* rtClass)
{
    if (!rtClass) {
        return nullptr;
    }
    return RegisterClass(rtClass, rtClass->m_lpszClassName, rtClass->m_lpszClassName);
}

ClassInfo* ClassRegistry::RegisterClass(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName)
{
    return RegisterClass(rtClass, shortName, userName, nullptr, nullptr);
}

ClassInfo* ClassRegistry::RegisterClass(const CRuntimeClass* rtClass, const CString& shortName, const CString& userName,
                                        const CRuntimeClass* editorClass, const CRuntimeClass* auxClass)
{
    if (!rtClass || IsRegistered(rtClass->m_lpszClassName)) {
        return nullptr;
    }
    auto* info = new ClassInfo(rtClass, shortName, userName, editorClass, auxClass);
    SetAt(rtClass->m_lpszClassName, info, false);
    return info;
}

ClassInfo* ClassRegistry::RegisterSection(const CRuntimeClass* rtClass, ESectType kind, const CString& userName)
{
    const char* shortName = GetSectionShortName(kind);
    return shortName ? RegisterClass(rtClass, shortName, userName) : nullptr;
}

bool ClassRegistry::RegisterTester(const CString& className, const CRuntimeClass* testerClass)
{
    ClassInfo* info = GetInfo(className);
    if (!info) {
        return false;
    }
    info->SetTesterClass(testerClass);
    return true;
}

void ClassRegistry::SetAt(const char* className, ClassInfo* info, bool addRef)
{
    if (addRef && info) {
        info->AddRef();
    }
    CMapStringToOb::SetAt(className, info);
}

void ClassRegistry::RemoveAll()
{
    for (const Entry& entry : static_cast<const CMapStringToOb&>(*this)) {
        if (entry.value) {
            InfoOf(entry.value)->Release();
        }
    }
    CMapStringToOb::RemoveAll();
    for (const Entry& entry : m_mapSections) {
        if (auto* record = dynamic_cast<RefObj*>(entry.value)) {
            record->Release();
        }
    }
    m_mapSections.RemoveAll();
}

bool ClassRegistry::IsRegistered(const CString& className) const
{
    CObject* value = nullptr;
    return Lookup(className, value);
}

ClassInfo* ClassRegistry::GetInfo(const CString& className) const
{
    CObject* value = nullptr;
    return Lookup(className, value) ? InfoOf(value) : nullptr;
}

const CRuntimeClass* ClassRegistry::GetRTClass(const CString& className) const
{
    const ClassInfo* info = GetInfo(className);
    return info ? info->GetRTClass() : nullptr;
}

ClassInfo* ClassRegistry::Find(const CString& shortName) const
{
    for (const Entry& entry : *this) {
        ClassInfo* info = InfoOf(entry.value);
        if (info && info->GetShortName() == shortName) {
            return info;
        }
    }
    return nullptr;
}

ClassInfo* ClassRegistry::Find(const CRuntimeClass* rtClass) const
{
    for (const Entry& entry : *this) {
        ClassInfo* info = InfoOf(entry.value);
        if (info && info->GetRTClass() == rtClass) {
            return info;
        }
    }
    return nullptr;
}

ClassInfo* ClassRegistry::FindEx(const CRuntimeClass* rtClass) const
{
    for (const CRuntimeClass* c = rtClass; c; c = c->m_pBaseClass) {
        if (ClassInfo* info = Find(c)) {
            return info;
        }
    }
    return nullptr;
}

bool ClassRegistry::GetShortName(const CString& className, char* buffer, unsigned size) const
{
    const ClassInfo* info = GetInfo(className);
    if (!info || !buffer || info->GetShortName().size() >= size) {
        return false;
    }
    std::memcpy(buffer, info->GetShortName().c_str(), info->GetShortName().size() + 1);
    return true;
}

Elemt* ClassRegistry::CreateObject(const CString& className) const
{
    const CRuntimeClass* rtClass = className.empty() ? nullptr : CRuntimeClass::FromName(className);
    if (!rtClass || !rtClass->IsDerivedFrom(RUNTIME_CLASS(Elemt))) {
        return nullptr;
    }
    return static_cast<Elemt*>(rtClass->CreateObject());
}

CObject* ClassRegistry::CreateObjectShort(const char* shortName) const
{
    if (!shortName || !*shortName) {
        return nullptr;
    }
    const ClassInfo* info = Find(CString(shortName));
    return info ? info->GetRTClass()->CreateObject() : nullptr;
}

CObject* ClassRegistry::CreateTester(const CString& shortName) const
{
    if (shortName.empty()) {
        return nullptr;
    }
    const ClassInfo* named = Find(shortName);
    ClassInfo* info = named ? FindEx(named->GetRTClass()) : nullptr;
    return info ? info->GetTester() : nullptr;
}

bool ClassRegistry::IsActualClass(const CObject* object, const CRuntimeClass* rtClass) const
{
    if (!object || !rtClass) {
        return false;
    }
    for (const Entry& entry : *this) {
        const ClassInfo* info = InfoOf(entry.value);
        if (IsDerived(info, rtClass) && info->GetRTClass() != rtClass && object->IsKindOf(info->GetRTClass())) {
            return false;
        }
    }
    return true;
}

ClassInfo* ClassRegistry::GetNextInfo(const CString& className) const
{
    if (IsEmpty()) {
        return nullptr;
    }
    for (auto it = begin(); it != end(); ++it) {
        if (it->key == className) {
            ++it;
            return InfoOf(it == end() ? begin()->value : it->value);
        }
    }
    return InfoOf(begin()->value);
}

ClassInfo* ClassRegistry::GetNextRelative(const CRuntimeClass* family, const CRuntimeClass* current) const
{
    if (!current) {
        return nullptr;
    }
    ClassRegistry relatives;
    SelectDerivedClasses(family, relatives);
    return relatives.GetNextInfo(current->m_lpszClassName);
}

template <typename Test>
void ClassRegistry::SelectInto(ClassRegistry& out, Test test) const
{
    out.RemoveAll();
    for (const Entry& entry : *this) {
        if (test(InfoOf(entry.value))) {
            out.SetAt(entry.key.c_str(), InfoOf(entry.value), true);
        }
    }
}

void ClassRegistry::SelectDerivedClasses(const CRuntimeClass* rtClass, ClassRegistry& out) const
{
    SelectInto(out, [rtClass](const ClassInfo* info) { return IsDerived(info, rtClass); });
}

void ClassRegistry::SelectRelatedClasses(const CRuntimeClass* rtClass, ClassRegistry& out) const
{
    SelectInto(out, [rtClass](const ClassInfo* info) { return IsRelated(info, rtClass); });
}

void ClassRegistry::SelectRelatedClasses(const CRuntimeClass* rtClass, CPtrArray& out) const
{
    out.SetSize(0);
    for (const Entry& entry : *this) {
        if (IsRelated(InfoOf(entry.value), rtClass)) {
            out.Add(entry.value);
        }
    }
}

void* ClassRegistry::GetMapped(void* /*stored*/) const
{
    return nullptr;
}

void ClassRegistry::MapPointers(void* /*stored*/, void* /*object*/) {}

} // namespace svgeom
