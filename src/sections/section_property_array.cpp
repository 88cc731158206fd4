/*
 * Serves a section's named properties to callers that use C strings and to callers that use BSTR.
 * The BSTR part forwards to the C string part, whose lookup ends in Section::GetProperty, so names
 * are resolved in one place. Values can be read but not set through either part.
 */
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sections/section.h"

#include <cstring>

namespace svgeom {

namespace {

constexpr const char* kPropItemArray = "ItemArray";
constexpr const char* kPropItems = "Items";
constexpr const char* kPropBoundingBox = "BoundingBox";
/// The one name that the property array lists.
constexpr char kListedName[] = "TextureArray";

} // namespace

HRESULT Section::GetProperty(const char* name, IUnknown** out)
{
    if (!name || !out) {
        return status::kBadArgument;
    }
    const CString property(name);
    if (property == kPropItemArray) {
        return HandOut(static_cast<IArray2*>(&m_xItems), reinterpret_cast<void**>(out));
    }
    if (property == kPropItems) {
        return HandOut(static_cast<IArray2*>(&m_xArrItems), reinterpret_cast<void**>(out));
    }
    if (property == kPropBoundingBox) {
        // Each request builds a new box, so the caller gets a snapshot that does not follow later
        // changes of the section. The box passes to the caller when the query succeeds and is
        // deleted here when it fails.
        auto* box = new BoxEx();
        GetOrientedBoundingBox(*box);
        const HRESULT hr = box->QueryInterface(IBox_SV::kIid, reinterpret_cast<void**>(out));
        if (hr != status::kOk) {
            delete box;
        }
        return hr;
    }
    return status::kBadArgument;
}

HRESULT Section::XPropertyArray::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetPropertyCount();
    return status::kOk;
}

HRESULT Section::XPropertyArray::GetProperty(const char* name, IUnknown** value)
{
    return m_pOwner->GetProperty(name, value);
}

HRESULT Section::XPropertyArray::GetName(LONG index, char* name)
{
    // The index is checked before the pointer, so a wrong index gives kBadIndex even when `name`
    // is null.
    if (index != 0) {
        return status::kBadIndex;
    }
    if (!name) {
        return status::kBadArgument;
    }
    // The size includes the terminating zero, 12 characters plus 1, so the caller's buffer must
    // hold at least 13 bytes.
    std::memcpy(name, kListedName, sizeof kListedName);
    return status::kOk;
}

HRESULT Section::XPropertyArray::SetProperty(const char* /*name*/, IUnknown* /*value*/)
{
    return status::kNotImplemented;
}

HRESULT Section::XPropertyArrayNet::GetCount(LONG* count)
{
    return m_pOwner->m_xPropertyArray.GetCount(count);
}

HRESULT Section::XPropertyArrayNet::GetProperty(const char* name, IUnknown** value)
{
    return m_pOwner->m_xPropertyArray.GetProperty(name, value);
}

HRESULT Section::XPropertyArrayNet::GetName(LONG index, BSTR* name)
{
    // Sized from the same constant that GetName copies, so the text fits exactly with its
    // terminator.
    char text[sizeof kListedName] = {};
    if (const HRESULT hr = m_pOwner->m_xPropertyArray.GetName(index, text); hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(text, name);
}

HRESULT Section::XPropertyArrayNet::SetProperty(const char* name, IUnknown* value)
{
    return m_pOwner->m_xPropertyArray.SetProperty(name, value);
}

} // namespace svgeom
