/*
 * Gives outside callers a section's type, name, resolution, visibility, parent, children and items
 * in two forms. XSection does the work with char buffers; XSectionNet forwards to it through Std()
 * and turns strings into BSTR, except that its GetName reads the owner's name directly. Parents
 * and children are queried by kIidISectionStd, so the caller gets them in the form that the
 * current mode selects.
 */
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace svgeom {

// ---- ISectionStd ----------------------------------------------------------------------------------

HRESULT Section::XSection::GetSectionType(char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    // No length is passed, so the buffer must be large enough for the type name; the BSTR form
    // below supplies kSectionTypeBufferSize bytes.
    m_pOwner->GetSectionType(name);
    return status::kOk;
}

HRESULT Section::XSection::GetName(char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    // The caller's buffer holds `kSectionNameBufferSize` bytes; a longer name is cut to fit.
    const CString& text = m_pOwner->GetNameString();
    // One byte is kept for the terminator, which memcpy does not write: a name of exactly
    // kSectionNameBufferSize characters loses its last one.
    const std::size_t length = std::min<std::size_t>(text.size(), kSectionNameBufferSize - 1);
    std::memcpy(name, text.data(), length);
    name[length] = '\0';
    return status::kOk;
}

HRESULT Section::XSection::SetName(const char* name)
{
    // A null name is stored as an empty one.
    m_pOwner->SceneItem::SetName(name ? name : "");
    return status::kOk;
}

HRESULT Section::XSection::GetGeomResolution(LONG* resolution)
{
    if (!resolution) {
        return status::kBadArgument;
    }
    *resolution = m_pOwner->GetSimplPDim();
    return status::kOk;
}

HRESULT Section::XSection::SetGeomResolution(LONG resolution)
{
    // Too small a value is refused and the old resolution stays; it is not raised to the minimum.
    if (resolution < kMinResolution) {
        return status::kBadArgument;
    }
    m_pOwner->SetResolution(resolution);
    return status::kOk;
}

HRESULT Section::XSection::GetChildCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_arrChildren.GetSize();
    return status::kOk;
}

HRESULT Section::XSection::GetChild(LONG index, IUnknown** child)
{
    if (!child) {
        return status::kBadArgument;
    }
    if (index < 0 || index >= m_pOwner->m_arrChildren.GetSize()) {
        return status::kBadIndex;
    }
    // A slot within range may be empty. GetChildCount counts such slots too, so a loop over the
    // children must be ready for kUnexpected, which is distinct from kBadIndex.
    Section* section = m_pOwner->m_arrChildren.GetAt(index);
    if (!section) {
        return status::kUnexpected;
    }
    return section->QueryInterface(kIidISectionStd, reinterpret_cast<void**>(child));
}

HRESULT Section::XSection::GetVisibleFlag(VARIANT_BOOL* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->IsVisible());
    return status::kOk;
}

HRESULT Section::XSection::SetVisible(VARIANT_BOOL visible)
{
    // Not deep, so children and items keep their own visibility.
    m_pOwner->SetVisible(visible != 0, false);
    return status::kOk;
}

HRESULT Section::XSection::GetParent(IUnknown** parent)
{
    if (!parent) {
        return status::kBadArgument;
    }
    *parent = nullptr;
    // A section without a parent gives kOk and a null pointer, so callers must test the pointer
    // and not just the status.
    Section* section = m_pOwner->GetParent();
    return section ? section->QueryInterface(kIidISectionStd, reinterpret_cast<void**>(parent)) : status::kOk;
}

HRESULT Section::XSection::GetItemCount(LONG* count)
{
    // A null pointer is accepted here and in GetItem, while GetChildCount and GetChild refuse it.
    if (count) {
        *count = m_pOwner->m_arrItems.GetSize();
    }
    return status::kOk;
}

HRESULT Section::XSection::GetItem(LONG index, IUnknown** item)
{
    if (!item) {
        // Tested before the index, so a null `item` gives kOk even with an index out of range.
        return status::kOk;
    }
    if (index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadIndex;
    }
    return m_pOwner->m_arrItems.GetAt(index)->QueryInterface(IItem::kIid, reinterpret_cast<void**>(item));
}

// ---- ISectionNet --------------------------------------------------------------------------------

HRESULT Section::XSectionNet::GetSectionType(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    // Local buffer for the narrow form, filled with zeros; its text is converted only if the call
    // below succeeds.
    std::array<char, kSectionTypeBufferSize> buffer{};
    if (const HRESULT hr = Std().GetSectionType(buffer.data()); hr != status::kOk) {
        return hr;
    }
    return TWString::CStringToBSTR(buffer.data(), name);
}

HRESULT Section::XSectionNet::GetName(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    // The name converts whole; only the narrow form cuts it to a buffer.
    return TWString::CStringToBSTR(m_pOwner->GetNameString(), name);
}

HRESULT Section::XSectionNet::SetName(const char* name)
{
    // The name arrives as a C string in this form too, so it needs no conversion, and null again
    // means an empty name.
    return Std().SetName(name);
}

// From here on no strings are returned, so plain forwarding keeps argument checks and status codes
// the same in both forms.
HRESULT Section::XSectionNet::GetGeomResolution(LONG* resolution)
{
    return Std().GetGeomResolution(resolution);
}

HRESULT Section::XSectionNet::SetGeomResolution(LONG resolution)
{
    return Std().SetGeomResolution(resolution);
}

HRESULT Section::XSectionNet::GetChildCount(LONG* count)
{
    return Std().GetChildCount(count);
}

HRESULT Section::XSectionNet::GetChild(LONG index, IUnknown** child)
{
    // The child is found through its own QueryInterface, so in Net mode the caller receives an
    // ISectionNet again.
    return Std().GetChild(index, child);
}

HRESULT Section::XSectionNet::GetVisibleFlag(VARIANT_BOOL* visible)
{
    return Std().GetVisibleFlag(visible);
}

HRESULT Section::XSectionNet::SetVisible(VARIANT_BOOL visible)
{
    return Std().SetVisible(visible);
}

HRESULT Section::XSectionNet::GetParent(IUnknown** parent)
{
    // As in the other form, a missing parent is kOk with a null pointer.
    return Std().GetParent(parent);
}

HRESULT Section::XSectionNet::GetItemCount(LONG* count)
{
    return Std().GetItemCount(count);
}

HRESULT Section::XSectionNet::GetItem(LONG index, IUnknown** item)
{
    return Std().GetItem(index, item);
}

} // namespace svgeom
