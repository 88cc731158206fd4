/*
 * Adapts legacy entity calls to sections: results go out through pointers, flags come in as short,
 * and outcomes are status codes. Simple state is read or set on the owner directly, while type,
 * show, colour, detach and clearing are passed to its m_xSection and m_xSection2 parts, whose
 * failures reach the caller. Children and new items are handed out as the legacy item interface. A
 * null result pointer is treated differently by slot: the visibility queries reject it, while the
 * other getters accept it.
 */
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/sections/section.h"

#include <array>

// The legacy entity interface: every slot works on the section that owns the part.

namespace svgeom {

namespace {

/// The interface a child or a new item is asked for on behalf of a legacy caller.
constexpr GUID kIidLegacyModelItem = MakeGuid("6791B571-147E-41BF-815A-B809BAC4A768");

} // namespace

HRESULT Section::XEntity_OG::GetEntityType(BSTR* type)
{
    // The section writes its type name into this zeroed buffer. A failure is returned before the
    // caller's string is touched, and it is reported even when type is null.
    std::array<char, kSectionTypeBufferSize> name{};
    const HRESULT result = m_pOwner->m_xSection.GetSectionType(name.data());
    if (result != status::kOk) {
        return result;
    }
    if (type) {
        *type = BstrFromUtf8(name.data());
    }
    return status::kOk;
}

HRESULT Section::XEntity_OG::GetName(BSTR* name)
{
    // The whole name, however long: no fixed buffer stands between the section and the caller.
    if (name) {
        *name = BstrFromUtf8(m_pOwner->GetNameString());
    }
    return status::kOk;
}

HRESULT Section::XEntity_OG::SetName(const char* name)
{
    // The qualified call runs the base version even if a derived class overrides SetName; null is
    // stored as an empty name.
    m_pOwner->SceneItem::SetName(name ? name : "");
    return status::kOk;
}

HRESULT Section::XEntity_OG::GetChildCount(int* count)
{
    // Counts slots, empty ones included, which makes it the right bound for the indices of
    // GetChild. With 3 slots, 0 to 2 are in range and 3 gives kBadIndex; an empty slot in range
    // gives kUnexpected.
    if (count) {
        *count = m_pOwner->m_arrChildren.GetSize();
    }
    return status::kOk;
}

HRESULT Section::XEntity_OG::GetChild(int index, void** child)
{
    if (!child) {
        return status::kOk;
    }
    if (index < 0 || index >= m_pOwner->m_arrChildren.GetSize()) {
        return status::kBadIndex;
    }
    Section* section = m_pOwner->m_arrChildren.GetAt(index);
    if (!section) {
        return status::kUnexpected;
    }
    return section->QueryInterface(kIidLegacyModelItem, child);
}

HRESULT Section::XEntity_OG::AddNewItem(EObjectType type, void** item)
{
    // This test precedes the creation, so a call that cannot receive the interface adds nothing to
    // the section.
    if (!item) {
        return status::kOk;
    }
    SceneItem* created = CreateItem(type);
    if (!created) {
        return status::kBadArgument;
    }
    m_pOwner->AddItem(created);
    return created->QueryInterface(kIidLegacyModelItem, item);
}

HRESULT Section::XEntity_OG::FindChild(IUnknown* object, short deep, int* index)
{
    if (!index) {
        return status::kOk;
    }
    if (!object) {
        return status::kBadArgument;
    }
    auto* item = ObjectFromInterfaceAs<SceneItem>(object);
    if (!item) {
        return status::kUnexpected;
    }
    *index = m_pOwner->FindItem(item, deep != 0);
    return status::kOk;
}

HRESULT Section::XEntity_OG::IsVisible(short* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->IsVisible());
    return status::kOk;
}

HRESULT Section::XEntity_OG::SetVisible(short on)
{
    m_pOwner->SetVisible(on != 0, false);
    return status::kOk;
}

HRESULT Section::XEntity_OG::Show(short visible, short deep, short keepSelf)
{
    // The casts keep the truth value: a legacy true of -1 becomes 65535, which is still nonzero.
    return m_pOwner->m_xSection2.Show(static_cast<unsigned short>(visible), static_cast<unsigned short>(deep),
                                      static_cast<unsigned short>(keepSelf));
}

HRESULT Section::XEntity_OG::IsFrameVisible(short* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->GetFrameFlag());
    return status::kOk;
}

HRESULT Section::XEntity_OG::SetFrameFlag(short on)
{
    // Only this section's flag is set; the children are left out.
    m_pOwner->SetFrameFlag(on != 0, /*self=*/true, /*children=*/false);
    return status::kOk;
}

HRESULT Section::XEntity_OG::SetColor(float r, float g, float b)
{
    return m_pOwner->m_xSection2.SetColor(r, g, b);
}

HRESULT Section::XEntity_OG::Detach()
{
    return m_pOwner->m_xSection2.Detach();
}

HRESULT Section::XEntity_OG::RemoveAll()
{
    return m_pOwner->m_xSection2.RemoveAll();
}

HRESULT Section::XEntity_OG::RemoveChild(IUnknown* object)
{
    if (!object) {
        return status::kOk;
    }
    auto* item = ObjectFromInterfaceAs<SceneItem>(object);
    if (!item) {
        return status::kUnexpected;
    }
    item->Detach();
    return status::kOk;
}

} // namespace svgeom
