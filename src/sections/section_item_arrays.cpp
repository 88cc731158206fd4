/*
 * Lets callers read and edit a section's item list through variants. An incoming value is first
 * resolved to a scene item, and the list is touched only if that succeeds. Then the entry is
 * stored and linked to the section, and the model or the section is marked as modified. Child
 * sections in the section's own child array are not part of this list, though a section may be
 * inserted here as an item.
 */
#include "sections/items/item_array_values.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/model/base_model.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// The items as `IArray2`. Each entry holds one reference; an entry that comes in gets the section
// as its parent and query client, and one that leaves is released with both cleared.

namespace {

/// The kind of new item that `InsertNew` makes: a text label.
constexpr int kNewItemLabel = 1;

} // namespace

// Hands back a plain pointer without adding a reference; the caller takes one through
// AdoptListedItem. The output is written only on success.
HRESULT Section::XArrItems::ItemFromValue(const VARIANT* value, SceneItem** item) const
{
    if (!value || value->vt != VT_UNKNOWN || !value->punkVal) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(value->punkVal);
    if (!object) {
        return status::kUnexpected;
    }
    auto* sceneItem = dynamic_cast<SceneItem*>(object);
    if (!sceneItem) {
        return status::kBadArgument;
    }
    // A section may not become an item of itself or of its own subtree.
    if (auto* section = dynamic_cast<Section*>(sceneItem); section && m_pOwner->IsDescendantOf(section)) {
        return status::kBadArgument;
    }
    *item = sceneItem;
    return status::kOk;
}

void Section::AdoptListedItem(SceneItem* item)
{
    item->AddRef();
    item->SetParent(this);
    item->AddQueryClient(&m_xQueryClient);
}

void Section::StampModelStructure()
{
    // The cast gives null both when there is no model and when the model keeps no such stamps;
    // either way nothing is stamped.
    if (auto* stamps = dynamic_cast<Modifiable<4>*>(m_pModel)) {
        stamps->SetModified(eModsModel);
    }
}

HRESULT Section::XArrItems::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_arrItems.GetSize();
    return status::kOk;
}

HRESULT Section::XArrItems::GetAtAs(int index, VARIANT* value, REFIID iid)
{
    if (!value || index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadArgument;
    }
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    if (!item) {
        return status::kUnexpected;
    }
    // The cast from the untyped pointer relies on the requested interface beginning with IUnknown,
    // as COM interfaces do.
    value->AdoptUnknown(static_cast<IUnknown*>(item->GetInterface(iid)));
    return status::kOk;
}

HRESULT Section::XArrItems::GetAt(int index, VARIANT* value)
{
    // The two GetAt versions return the same entry and differ only in the interface asked for:
    // IText here, IItem in XItems.
    return GetAtAs(index, value, IText::kIid);
}

HRESULT Section::XItems::GetAt(int index, VARIANT* value)
{
    return GetAtAs(index, value, IItem::kIid);
}

HRESULT Section::XArrItems::InsertAt(int index, VARIANT* value)
{
    // An index equal to the size is allowed and appends: a list of three takes 0 to 3.
    if (!value || index < 0 || index > m_pOwner->m_arrItems.GetSize()) {
        return status::kBadArgument;
    }
    SceneItem* item = nullptr;
    if (const HRESULT hr = ItemFromValue(value, &item); hr != status::kOk) {
        return hr;
    }
    m_pOwner->m_arrItems.InsertAt(index, item);
    m_pOwner->AdoptListedItem(item);
    m_pOwner->StampModelStructure();
    return status::kOk;
}

HRESULT Section::XArrItems::RemoveAt(int index)
{
    if (index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadArgument;
    }
    // The pointer is fetched before the entry goes, and released only after it, since the release
    // may destroy the item and the list must not still point to it.
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    m_pOwner->m_arrItems.RemoveAt(index);
    if (item) {
        m_pOwner->ReleaseItem(item);
    }
    return status::kOk;
}

HRESULT Section::XArrItems::Add(VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    return InsertAt(m_pOwner->m_arrItems.GetSize(), value);
}

HRESULT Section::XArrItems::Find(VARIANT* value, int* index)
{
    return FindItemOfValue(m_pOwner->m_arrItems, value, index);
}

HRESULT Section::XArrItems::InsertNew(int type, int index)
{
    if (type != kNewItemLabel) {
        return status::kBadArgument;
    }
    const int count = m_pOwner->m_arrItems.GetSize();
    if (index > count) {
        return status::kBadArgument;
    }
    // A negative index puts the label before the last item: with four items it becomes index 3 and
    // the former last one moves to 4. In an empty list it becomes 0. An index equal to the count
    // appends.
    if (index < 0) {
        index = count > 0 ? count - 1 : 0;
    }
    auto* label = new Label3D();
    m_pOwner->m_arrItems.InsertAt(index, label);
    m_pOwner->AdoptListedItem(label);
    // Must follow AdoptListedItem; released earlier, the label would lose its last reference and
    // be destroyed while listed.
    label->Release(); // the array's reference is the only one: the creator's goes
    m_pOwner->StampModelStructure();
    return status::kOk;
}

HRESULT Section::XArrItems::SetCount(int count)
{
    const int current = m_pOwner->m_arrItems.GetSize();
    if (count == current) {
        return status::kOk;
    }
    // The list can only be shortened here. Growing would need items to fill the new places, and
    // none are given.
    if (count > current || count < 0) {
        return status::kNotImplemented;
    }
    // Runs from the end so that the indexes still to be removed do not shift: going from 5 to 3
    // removes 4, then 3.
    for (int i = current - 1; i >= count; --i) {
        RemoveAt(i);
    }
    m_pOwner->SetModifiedForPresentation(eModsModel, false);
    return status::kOk;
}

HRESULT Section::XArrItems::SetAt(int index, VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    if (index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadIndex;
    }
    SceneItem* item = nullptr;
    if (const HRESULT hr = ItemFromValue(value, &item); hr != status::kOk) {
        return hr;
    }
    SceneItem* former = m_pOwner->m_arrItems.GetAt(index);
    // Putting back the item that is already there must not add a second reference for the same
    // entry.
    if (former == item) {
        return status::kOk;
    }
    // The new item is held before the former one is released, and the slot already points to the
    // new one by then. A release that sets off further destruction thus cannot take the new item
    // with it.
    m_pOwner->AdoptListedItem(item);
    m_pOwner->m_arrItems.SetAt(index, item);
    if (former) {
        m_pOwner->ReleaseItem(former);
    }
    m_pOwner->SetModifiedForPresentation(eModsModel, false);
    return status::kOk;
}

HRESULT Section::XArrItems::RemoveAll()
{
    for (int i = m_pOwner->m_arrItems.GetSize() - 1; i >= 0; --i) {
        RemoveAt(i);
    }
    return status::kOk;
}

HRESULT Section::XItems::RemoveAll()
{
    XArrItems::RemoveAll();
    m_pOwner->SetModifiedForPresentation(eModsModel, false);
    return status::kOk;
}

} // namespace svgeom
