/*
 * Exposes the model's item list through two array interfaces that share m_arrItems. Values are
 * unwrapped by ItemFromValue, entries are made by ListItemAt or SetAt, and entries taken out end
 * in ReleaseUnlistedItem. One item may occupy several entries, each with its own reference, while
 * its query client and model link go only with the last entry. XItems passes most calls to
 * XArrItems and differs in the interface that GetAt hands out and in the notification after a cut.
 */
#include "sections/items/item_array_values.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/label_interfaces.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The kinds of new item that `InsertNew` makes.
constexpr LONG kNewLabel = 1;
constexpr LONG kNewViewItem = 25;
/// The modification level that a change of the item list raises.
constexpr BYTE kItemListLevel = 3;

/// The scene item that an array value stands for: 0x8002000F for a value that is not an interface
/// or names no scene item, 0x8000FFFF for one that names no object of this library.
HRESULT ItemFromValue(const VARIANT* value, SceneItem** item)
{
    // On success the item is returned without an added reference, so a caller that lists it must
    // take one itself.
    if (!value || value->vt != VT_UNKNOWN || !value->punkVal) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(value->punkVal);
    if (!object) {
        return status::kUnexpected;
    }
    if (!object->IsKindOf(SceneItem::GetThisClass())) {
        return status::kBadArgument;
    }
    *item = static_cast<SceneItem*>(object);
    return status::kOk;
}

// Labels are built directly, while view items are requested from the geometry module. Null means
// an unknown type or a failed request; otherwise the caller receives the new object's reference.
SceneItem* CreateNewItem(LONG type)
{
    if (type == kNewLabel) {
        return new Label3D();
    }
    if (type != kNewViewItem) {
        return nullptr;
    }
    QC record(&DMID_VIEWSV);
    record.m_eKind = eQcCreateObject;
    record.m_eObjectType = QC::eQcObjViewItem;
    return dynaModuleGeom.Execute(record) ? static_cast<SceneItem*>(record.m_pResult) : nullptr;
}

} // namespace

// Takes no reference: the caller must bring one, which then belongs to the entry. An index equal
// to the size appends.
void Model::ListItemAt(int index, SceneItem* item, bool registerClient)
{
    m_arrItems.InsertAt(index, item);
    if (registerClient) {
        item->AddQueryClient(&m_xQueryClient);
    }
    Modifiable<4>::SetModified(kItemListLevel);
}

// Call this only after the entry has been removed or overwritten, as the search must not find that
// entry. For an item listed twice, the first removal still finds the other entry and just
// releases; the second also takes the query client and the model link.
void Model::ReleaseUnlistedItem(SceneItem* item)
{
    if (!item) {
        return;
    }
    // The model holds one reference for each entry; the last entry also takes its query client.
    if (FindItemIndex(item) < 0) {
        item->RemoveQueryClient(&m_xQueryClient);
        ForgetModelOf(item);
    }
    // Release comes last because it may destroy the item, which the steps above still use.
    item->Release();
}

// Cuts from the end, so the remaining indices do not shift. With five items and a count of 3,
// entries 4 and 3 go in that order.
void Model::CutItems(int count)
{
    while (m_arrItems.GetSize() > count) {
        const int last = static_cast<int>(m_arrItems.GetSize()) - 1;
        SceneItem* item = m_arrItems.GetAt(last);
        m_arrItems.RemoveAt(last);
        ReleaseUnlistedItem(item);
    }
}

HRESULT Model::XArrItems::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = static_cast<LONG>(m_pOwner->m_arrItems.GetSize());
    return status::kOk;
}

HRESULT Model::XArrItems::GetAt(LONG index, VARIANT* value)
{
    if (!value || index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadArgument;
    }
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    if (!item) {
        return status::kUnexpected;
    }
    IUnknown* answer = nullptr;
    // The text interface is preferred, and the general item interface is the fallback. If both
    // fail, the error is returned and the value stays unwritten.
    if (item->QueryInterface(IText::kIid, reinterpret_cast<void**>(&answer)) != status::kOk) {
        if (const HRESULT hr = item->QueryInterface(IItem::kIid, reinterpret_cast<void**>(&answer));
            hr != status::kOk) {
            return hr;
        }
    }
    // The reference gained from QueryInterface passes to the value, so nothing is released here.
    value->AdoptUnknown(answer);
    return status::kOk;
}

HRESULT Model::XArrItems::InsertAt(LONG index, VARIANT* value)
{
    if (index < 0 || index > m_pOwner->m_arrItems.GetSize()) {
        return status::kBadIndex;
    }
    SceneItem* item = nullptr;
    if (const HRESULT hr = ItemFromValue(value, &item); hr != status::kOk) {
        return hr;
    }
    // The reference is taken only after the checks have passed, so the failing paths have nothing
    // to undo.
    item->AddRef();
    m_pOwner->ListItemAt(index, item, true);
    return status::kOk;
}

HRESULT Model::XArrItems::RemoveAt(LONG index)
{
    if (index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadIndex;
    }
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    // The entry must leave the array before ReleaseUnlistedItem looks for further entries of the
    // same item.
    m_pOwner->m_arrItems.RemoveAt(index);
    m_pOwner->ReleaseUnlistedItem(item);
    m_pOwner->Modifiable<4>::SetModified(kItemListLevel);
    return status::kOk;
}

HRESULT Model::XArrItems::Add(VARIANT* value)
{
    SceneItem* item = nullptr;
    if (const HRESULT hr = ItemFromValue(value, &item); hr != status::kOk) {
        return hr;
    }
    item->AddRef();
    // Appending passes false, so unlike InsertAt it does not register the model's query client
    // with the item.
    m_pOwner->ListItemAt(static_cast<int>(m_pOwner->m_arrItems.GetSize()), item, false);
    return status::kOk;
}

HRESULT Model::XArrItems::Find(VARIANT* value, LONG* index)
{
    return FindItemOfValue(m_pOwner->m_arrItems, value, index);
}

// A negative index means the end: with three items, -1 becomes 3. An index of 4 is refused before
// anything is created, so no new object has to be released.
HRESULT Model::XArrItems::InsertNew(LONG type, LONG index)
{
    const int count = static_cast<int>(m_pOwner->m_arrItems.GetSize());
    if (index < 0) {
        index = count;
    }
    if (index > count) {
        return status::kBadIndex;
    }
    SceneItem* item = CreateNewItem(type);
    if (!item) {
        return status::kBadArgument;
    }
    // The creator's reference is the one that the new entry holds.
    m_pOwner->ListItemAt(index, item, true);
    return status::kOk;
}

// The list can only shrink. With five items, 7 is not implemented, 2 removes three, and 5 or a
// negative count changes nothing yet returns kOk.
HRESULT Model::XArrItems::SetCount(LONG count)
{
    const int current = static_cast<int>(m_pOwner->m_arrItems.GetSize());
    if (count > current) {
        return status::kNotImplemented;
    }
    if (count >= 0 && count < current) {
        m_pOwner->CutItems(count);
    }
    return status::kOk;
}

HRESULT Model::XArrItems::SetAt(LONG index, VARIANT* value)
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
    // The new reference comes before the old one is released, which matters when an item replaces
    // itself. With one reference it rises to 2 and falls back to 1; in the reverse order the item
    // could be destroyed while being stored.
    item->AddRef();
    SceneItem* former = m_pOwner->m_arrItems.GetAt(index);
    m_pOwner->m_arrItems.SetAt(index, item);
    m_pOwner->ReleaseUnlistedItem(former);
    return status::kOk;
}

HRESULT Model::XArrItems::RemoveAll()
{
    m_pOwner->CutItems(0);
    // The notification is sent even if the list was already empty.
    m_pOwner->Notify(eMmcNotifyStructure);
    return status::kOk;
}

// "ItemArray": the same list, items handed out as IItem, and cuts notify.

HRESULT Model::XItems::GetCount(LONG* count)
{
    return m_pOwner->m_xArrItems.GetCount(count);
}

HRESULT Model::XItems::GetAt(LONG index, VARIANT* value)
{
    if (!value || index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadArgument;
    }
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    if (!item) {
        return status::kUnexpected;
    }
    IUnknown* answer = nullptr;
    // This view asks directly for the item interface and, unlike XArrItems::GetAt, does not try
    // the text interface first.
    item->QueryInterface(IItem::kIid, reinterpret_cast<void**>(&answer));
    value->AdoptUnknown(answer);
    return status::kOk;
}

HRESULT Model::XItems::InsertAt(LONG index, VARIANT* value)
{
    return m_pOwner->m_xArrItems.InsertAt(index, value);
}

HRESULT Model::XItems::RemoveAt(LONG index)
{
    return m_pOwner->m_xArrItems.RemoveAt(index);
}

HRESULT Model::XItems::Add(VARIANT* value)
{
    return m_pOwner->m_xArrItems.Add(value);
}

HRESULT Model::XItems::Find(VARIANT* value, LONG* index)
{
    return m_pOwner->m_xArrItems.Find(value, index);
}

HRESULT Model::XItems::InsertNew(LONG type, LONG index)
{
    return m_pOwner->m_xArrItems.InsertNew(type, index);
}

HRESULT Model::XItems::SetCount(LONG count)
{
    // Whether items will go must be decided before the call, since the call changes the size.
    // Cutting five to 3 would afterwards compare 3 with 3 and miss the change.
    const bool cuts = count >= 0 && count < m_pOwner->m_arrItems.GetSize();
    const HRESULT hr = m_pOwner->m_xArrItems.SetCount(count);
    if (cuts) {
        m_pOwner->Notify(eMmcNotifyStructure);
    }
    return hr;
}

HRESULT Model::XItems::SetAt(LONG index, VARIANT* value)
{
    return m_pOwner->m_xArrItems.SetAt(index, value);
}

HRESULT Model::XItems::RemoveAll()
{
    return m_pOwner->m_xArrItems.RemoveAll();
}

} // namespace svgeom
