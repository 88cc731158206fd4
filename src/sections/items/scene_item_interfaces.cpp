/*
 * Exposes a scene item through COM-style interfaces. Small part objects inside the item hold a
 * pointer to their owner and read or change its members directly, so all parts see the same state.
 * A part answers for its own interface at most and passes other requests to the owner's
 * QueryInterface. The IItem_OG part holds no logic of its own for name and visibility but forwards
 * to the IItem part.
 */
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"

#include <cstring>

namespace svgeom {

HRESULT SceneItem::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IItem::kIid) {
        *out = static_cast<IItem*>(&m_xItem);
        AddRef();
        return status::kOk;
    }
    if (iid == IUserData::kIid) {
        *out = static_cast<IUserData*>(&m_xUserData);
        AddRef();
        return status::kOk;
    }
    // This request yields the bare object pointer without AddRef, so the caller gets no reference
    // to release.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    // The type interface comes from a separate heap object that receives the type ID at creation.
    // If its own query fails nobody else holds it, so it is deleted here.
    if (iid == ITypeBasic_SV::kIid) {
        auto* wrapper = new TypeBasicOI(GetTypeID());
        const HRESULT hr = wrapper->QueryInterface(iid, out);
        if (hr != status::kOk) {
            delete wrapper;
        }
        return hr;
    }
    *out = nullptr;
    return status::kNoInterface;
}

// ---- IUserData ------------------------------------------------------------------------------------

HRESULT SceneItem::XUserData::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT SceneItem::XUserData::GetData(DWORD_PTR* data)
{
    // The value goes through 32 unsigned bits to avoid sign extension: a stored -1 comes out as
    // 0xFFFFFFFF, even where DWORD_PTR has 64 bits.
    if (!data) {
        return status::kBadArgument;
    }
    *data = static_cast<DWORD_PTR>(static_cast<std::uint32_t>(m_pOwner->m_nUserData));
    return status::kOk;
}

HRESULT SceneItem::XUserData::SetData(DWORD_PTR data)
{
    // Only the low 32 bits are kept, so a pointer-sized value does not survive on a 64-bit
    // platform.
    m_pOwner->m_nUserData = static_cast<std::int32_t>(data);
    return status::kOk;
}

HRESULT SceneItem::XUserData::GetLayerName(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    return TWString::CStringToBSTR(m_pOwner->m_strLayer, name);
}

HRESULT SceneItem::XUserData::SetLayerName(const char* name)
{
    // The reserved name is matched exactly, case included.
    if (!name || std::strcmp(name, kReservedLayer) == 0) {
        return status::kBadArgument;
    }
    // Setting the same name again succeeds without marking the item as modified.
    if (m_pOwner->m_strLayer == name) {
        return status::kOk;
    }
    m_pOwner->m_strLayer = name;
    m_pOwner->m_bModifiedPersist = true;
    return status::kOk;
}

// ---- IItem ----------------------------------------------------------------------------------------

HRESULT SceneItem::XItem::QueryInterface(REFIID iid, void** out)
{
    // IUnknown is answered here because SceneItem::QueryInterface has no branch for it. A null out
    // falls through to the owner, which rejects it.
    if (out && (iid == IItem::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IItem*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT SceneItem::XItem::GetVisibleFlag(short* visible)
{
    if (!visible) {
        return status::kBadArgument;
    }
    *visible = ToVariantBool(m_pOwner->m_bVisible);
    return status::kOk;
}

HRESULT SceneItem::XItem::SetVisible(short visible)
{
    // Any non-zero value shows the item, so both 1 and the COM true value -1 work.
    m_pOwner->SetVisible(visible != 0);
    return status::kOk;
}

HRESULT SceneItem::XItem::GetName(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    return TWString::CStringToBSTR(m_pOwner->m_strName, name);
}

HRESULT SceneItem::XItem::SetName(const char* name)
{
    // A null name clears the stored one.
    m_pOwner->m_strName = name ? name : "";
    return status::kOk;
}

HRESULT SceneItem::XItem::GetParent(IItem** parent)
{
    if (!parent) {
        return status::kBadArgument;
    }
    *parent = nullptr;
    // Having no parent is not an error: the call succeeds and the output stays null.
    if (!m_pOwner->m_pParent) {
        return status::kOk;
    }
    return m_pOwner->m_pParent->QueryInterface(IItem::kIid, reinterpret_cast<void**>(parent));
}

HRESULT SceneItem::XItem::IsSelected(short* selected)
{
    if (!selected) {
        return status::kBadArgument;
    }
    *selected = ToVariantBool(m_pOwner->Elemt::IsSelected());
    // The qualified call runs Elemt's version even if a derived class overrides IsSelected.
    return status::kOk;
}

HRESULT SceneItem::XItem::SetModified()
{
    m_pOwner->SetModifiedEx();
    return status::kOk;
}

// ---- ITypeBasic_SV ------------------------------------------------------------------------------

HRESULT SceneItem::XTypeBasic_SV::QueryInterface(REFIID iid, void** out)
{
    if (out && iid == ITypeBasic_SV::kIid) {
        *out = static_cast<ITypeBasic_SV*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT SceneItem::XTypeBasic_SV::GetTypeID(int* id)
{
    // A null pointer is tolerated here: nothing is written and the call still succeeds.
    if (id) {
        *id = m_pOwner->GetTypeID();
    }
    return status::kOk;
}

HRESULT SceneItem::XTypeBasic_SV::GetTypeName(int id, BSTR* name)
{
    // The name is looked up for the id passed in, which need not be the owner's type. An id
    // without a name is a bad argument.
    const char* text = TypeBasicOI::GetItemTypeName(id);
    if (!text) {
        return status::kBadArgument;
    }
    return TWString::CStringToBSTR(text, name);
}

HRESULT SceneItem::XTypeBasic_SV::Reserved()
{
    return status::kNotImplemented;
}

// ---- IItem_OG -----------------------------------------------------------------------------------

HRESULT SceneItem::XItem_OG::IsVisible(short* visible)
{
    return m_pOwner->m_xItem.GetVisibleFlag(visible);
}

HRESULT SceneItem::XItem_OG::SetVisible(short visible)
{
    return m_pOwner->m_xItem.SetVisible(visible);
}

HRESULT SceneItem::XItem_OG::GetName(BSTR* name)
{
    return m_pOwner->m_xItem.GetName(name);
}

HRESULT SceneItem::XItem_OG::SetName(const char* name)
{
    return m_pOwner->m_xItem.SetName(name);
}

HRESULT SceneItem::XItem_OG::IsEntity(short* entity)
{
    // Only sections, including classes derived from Section, count as entities. A null pointer is
    // ignored.
    if (entity) {
        *entity = ToVariantBool(m_pOwner->IsKindOf(Section::GetThisClass()));
    }
    return status::kOk;
}

} // namespace svgeom
