/*
 * Answers interface queries on a model and serves a property array that names a single property.
 * The id asked for and the Net state decide whether the standard or the Net part goes out. The Net
 * part forwards to the standard one and turns the name into a BSTR, while property values come
 * from the model's own `GetProperty` and `SetProperty`.
 */
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/math/property_array2_oi.h"
#include "svgeom/model/base_model.h"

#include <cstring>

namespace svgeom {

namespace {

/// The one property that a model's property array names.
constexpr const char* kPropertyName = "LightSourceArray";
constexpr LONG kPropertyCount = 1;
/// The buffer through which the Net part reads the name.
constexpr std::size_t kNameBufferSize = 100;

} // namespace

// Either the model's own flag or the library state selects the Net part. The cast to the interface
// must come before the type is lost in `void*`, since the caller will use the pointer as that
// interface.
void* BaseModel::SharedPropertyArray()
{
    if (m_bNet || StateBaseLib::IsNet()) {
        return static_cast<IPropertyArrayNet*>(&m_xPropertyArrayNet);
    }
    return static_cast<IPropertyArrayStd*>(&m_xPropertyArray);
}

HRESULT BaseModel::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == kIidPropertyArray) {
        *out = SharedPropertyArray();
        AddRef();
        return status::kOk;
    }
    // This id gets the standard part even in the Net state, unlike the id above.
    if (iid == kIidPropertyArrayAlt) {
        *out = static_cast<IPropertyArrayStd*>(&m_xPropertyArray);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidPropertyArrayWrapper) {
        return PropertyArray2OI::Create(&m_xPropertyArray, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT BaseModel::XPropertyArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The part answers this one id only, and through the shared choice it may hand out the Net
    // part instead of itself.
    if (iid != kIidPropertyArray) {
        *out = nullptr;
        return status::kNoInterface;
    }
    *out = m_pOwner->SharedPropertyArray();
    m_pOwner->AddRef();
    return status::kOk;
}

HRESULT BaseModel::XPropertyArray::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = kPropertyCount;
    return status::kOk;
}

HRESULT BaseModel::XPropertyArray::GetProperty(const char* name, IUnknown** value)
{
    return m_pOwner->GetProperty(const_cast<char*>(name), value);
}

// The index is checked before the pointer, so a bad index is reported even with a null name. The
// caller's buffer must hold 17 bytes, 16 letters and the terminator.
HRESULT BaseModel::XPropertyArray::GetName(LONG index, char* name)
{
    if (index != 0) {
        return status::kBadIndex;
    }
    if (!name) {
        return status::kBadArgument;
    }
    std::memcpy(name, kPropertyName, std::strlen(kPropertyName) + 1);
    return status::kOk;
}

HRESULT BaseModel::XPropertyArray::SetProperty(const char* name, IUnknown* value)
{
    return m_pOwner->SetProperty(const_cast<char*>(name), value);
}

HRESULT BaseModel::XPropertyArrayNet::GetCount(LONG* count)
{
    return m_pOwner->m_xPropertyArray.GetCount(count);
}

HRESULT BaseModel::XPropertyArrayNet::GetProperty(const char* name, IUnknown** value)
{
    return m_pOwner->m_xPropertyArray.GetProperty(name, value);
}

HRESULT BaseModel::XPropertyArrayNet::GetName(LONG index, BSTR* name)
{
    char buffer[kNameBufferSize] = {};
    // A failed lookup returns before the conversion, so `name` is not touched for a bad index.
    if (const HRESULT hr = m_pOwner->m_xPropertyArray.GetName(index, buffer); hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(CString(buffer), name);
}

HRESULT BaseModel::XPropertyArrayNet::SetProperty(const char* name, IUnknown* value)
{
    return m_pOwner->m_xPropertyArray.SetProperty(name, value);
}

} // namespace svgeom
