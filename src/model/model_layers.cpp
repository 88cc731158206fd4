/*
 * Treats layers as names carried by the scene items, with no separate layer objects here.
 * Visibility is set through a context passed to the model, whereas the queries list the model's
 * items flat and filter them by exact layer name. Each query builds its list afresh, so its answer
 * reflects the items at the time of the call.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/core/ptr_array_oi.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The one field of the table of layers.
constexpr int kLayerField = 0;
constexpr const char* kLayerFieldName = "Layer name";

/// Whether the object of a flat list lies on `layer`; names compare exactly.
bool IsOnLayer(const void* object, const char* layer)
{
    return static_cast<const SceneItem*>(object)->GetLayerName() == layer;
}

} // namespace

// Both the result field and the flag of the context carry the wanted state, and a null layer is
// sent as an empty name.
HRESULT Model::XLayers::SetAllVisible(char* layer, VARIANT_BOOL visible)
{
    ObjectContext setting(ObjectContext::eParamLayer, true);
    setting.m_nResult = visible ? 1 : 0;
    setting.m_strText = layer ? layer : "";
    setting.m_bFlag = visible != 0;
    m_pOwner->Set(setting);
    return status::kOk;
}

// Reports whether the layer's objects share one visibility and whether at least one is visible. A
// layer without objects counts as uniform with none visible.
HRESULT Model::XLayers::GetAllVisible(char* layer, VARIANT_BOOL* uniform, LONG* anyVisible)
{
    if (!layer || !uniform || !anyVisible) {
        return status::kBadArgument;
    }
    *anyVisible = 0;
    *uniform = kVariantTrue;
    CPtrArray objects;
    m_pOwner->ListItemsFlat(&objects, true);
    bool first = true;
    bool visibleMet = false;
    for (int i = 0; i < objects.GetSize(); ++i) {
        if (!IsOnLayer(objects.GetAt(i), layer)) {
            continue;
        }
        const bool visible = static_cast<const SceneItem*>(objects.GetAt(i))->IsVisible();
        // Until the first mismatch, visibleMet equals the state shared by the objects so far.
        // Hidden then visible compares true with false, and visible then hidden compares false
        // with true, so either order clears the uniform answer, which is never set back.
        if (!first && visible != visibleMet) {
            *uniform = kVariantFalse;
        }
        first = false;
        visibleMet = visibleMet || visible;
        if (visible) {
            *anyVisible = 1;
        }
    }
    return status::kOk;
}

HRESULT Model::XLayers::GetCount(char* layer, LONG* count)
{
    if (!layer || !count) {
        return status::kBadArgument;
    }
    CPtrArray objects;
    m_pOwner->ListItemsFlat(&objects, true);
    LONG matching = 0;
    for (int i = 0; i < objects.GetSize(); ++i) {
        matching += IsOnLayer(objects.GetAt(i), layer) ? 1 : 0;
    }
    *count = matching;
    return status::kOk;
}

HRESULT Model::XLayers::EnumLayers(IUnknown** table)
{
    if (!table) {
        return status::kBadArgument;
    }
    CPtrArray objects;
    m_pOwner->ListItemsFlat(&objects, true);
    std::vector<CString> names;
    std::unordered_set<CString> seen;
    std::size_t longest = 0;
    for (int i = 0; i < objects.GetSize(); ++i) {
        const CString& name = static_cast<const SceneItem*>(objects.GetAt(i))->GetLayerName();
        longest = std::max(longest, name.size());
        // The set filters out repeats while the vector keeps the order in which names were first
        // met, which becomes the record order.
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    auto* layers = new PtrArrayOI(std::vector<IUnknown*>{});
    layers->SetRecordSize(1);
    // The field is one longer than the longest name: a maximum of 12 characters gives 13, and a
    // model without items gives 1 and no records.
    layers->SetFieldInfoEx(kLayerField, DataSet::kFieldTypeString, 0, static_cast<int>(longest + 1), kLayerFieldName);
    for (const CString& name : names) {
        layers->SetStringAt(layers->AddRecord(), kLayerField, name);
    }
    return HandOutNew(layers, IRecordSet::kIid, table);
}

HRESULT Model::XLayers::GetItems(char* layer, IUnknown** array)
{
    LONG count = 0;
    // This runs before the array check, so a null layer or one without objects returns kOk and
    // leaves the output untouched, even if the output pointer is null.
    if (GetCount(layer, &count) != status::kOk || count == 0) {
        return status::kOk;
    }
    if (!array) {
        return status::kBadArgument;
    }
    CPtrArray objects;
    m_pOwner->ListItemsFlat(&objects, true);
    std::vector<IUnknown*> items;
    // The count from the first pass sizes the vector once; the second pass applies the same filter
    // to collect the items.
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < objects.GetSize(); ++i) {
        if (IsOnLayer(objects.GetAt(i), layer)) {
            auto* item = static_cast<SceneItem*>(objects.GetAt(i));
            items.push_back(static_cast<IUnknown*>(item->GetInterface(IItem::kIid)));
        }
    }
    return PtrArrayOI::Create(std::move(items), reinterpret_cast<void**>(array));
}

} // namespace svgeom
