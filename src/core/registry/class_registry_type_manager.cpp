#include "svgeom/core/registry/class_registry.h"

namespace svgeom {

namespace {

constexpr std::string_view kTypeVertDataExt = "VertDataExt";
constexpr std::string_view kTypeVertex = "Vertex";

} // namespace

HRESULT ClassRegistry::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ITypeManager::kIid || iid == IUnknown::kIid) {
        *out = static_cast<ITypeManager*>(&m_xTypeManager);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

ULONG ClassRegistry::AddRef()
{
    return static_cast<ULONG>(++m_nRef);
}

ULONG ClassRegistry::Release()
{
    return static_cast<ULONG>(--m_nRef);
}

HRESULT ClassRegistry::XTypeManager::QueryInterface(REFIID iid, void** out)
{
    if (out && iid == ITypeManager::kIid) {
        *out = static_cast<ITypeManager*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT ClassRegistry::XTypeManager::DeleteObjects(CPtrArray* objects, const CString* typeName)
{
    if (!objects || !typeName || typeName->empty()) {
        return status::kBadArgument;
    }
    const bool withExtension = *typeName == kTypeVertDataExt;
    if (!withExtension && *typeName != kTypeVertex) {
        return status::kBadArgument;
    }
    for (int i = 0; i < objects->GetSize(); ++i) {
        if (void* vertex = objects->GetAt(i)) {
            DeleteHostVertex(vertex, withExtension);
        }
    }
    return status::kOk;
}

} // namespace svgeom
