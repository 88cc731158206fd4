#include "svgeom/model/model_search.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/items/item_interfaces.h"
#include "svgeom/sections/section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ModelSearch_SVOI, RefObj)

namespace {

constexpr const char* kTypeDescription = "Object type. One of EObjectType enum";
constexpr const char* kChildrenDescription = "Search all levels";
constexpr const char* kInvalidDescription = "Invalid description for IModelSearch_SV.FindItem()";
constexpr const char* kNullType = "EObjectType_Par parameter for IModelSearch_SV.FindItem() must not be eObjTypeNULL";

} // namespace

HRESULT ModelSearch_SVOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IModelSearch_SV::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IModelSearch_SV*>(&m_xModelSearch_SV);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

SceneItem* ModelSearch_SVOI::FindItem(DictionarySV* description) const
{
    if (!m_pModel || !description) {
        return nullptr;
    }
    std::int32_t type = 0;
    bool includeChildren = false;
    if (!description->GetInt(kTypeItem, type) || type == 0 || !description->GetBool(kChildrenItem, includeChildren)) {
        return nullptr;
    }
    ObjectContext find(ObjectContext::eParamFindObject, includeChildren);
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = type;
    m_pModel->GetContext(find);
    return reinterpret_cast<SceneItem*>(find.m_nResult2);
}

HRESULT ModelSearch_SVOI::XModelSearch_SV::CreateDescription(IUnknown** out)
{
    if (!out) {
        return status::kOk;
    }
    *out = nullptr;
    auto* description = new DictionarySV;
    description->AddItem(kTypeItem, DictionarySV::eItemInt, kTypeDescription);
    description->SetInt(kTypeItem, 0);
    description->AddItem(kChildrenItem, DictionarySV::eItemBool, kChildrenDescription);
    description->SetInt(kChildrenItem, 1);
    const HRESULT result = description->QueryInterface(IDictionarySV::kIid, reinterpret_cast<void**>(out));
    if (result != status::kOk) {
        description->Release();
    }
    return result;
}

HRESULT ModelSearch_SVOI::XModelSearch_SV::FindItem(IUnknown* description, IUnknown** out)
{
    if (!m_pOwner->m_pModel) {
        return status::kUnexpected;
    }
    theState.ClearErrors();
    if (!description) {
        return status::kBadArgument;
    }
    if (!out) {
        return status::kOk;
    }
    auto* dictionary = ObjectFromInterfaceAs<DictionarySV>(description);
    std::int32_t type = 0;
    if (!dictionary || !dictionary->GetInt(kTypeItem, type)) {
        theState.PushError(kInvalidDescription, true, false);
        return status::kBadArgument;
    }
    if (type == 0) {
        theState.PushError(kNullType, true, false);
        return status::kBadArgument;
    }
    *out = nullptr;
    if (SceneItem* item = m_pOwner->FindItem(dictionary)) {
        item->QueryInterface(IItem::kIid, reinterpret_cast<void**>(out));
    }
    return status::kOk;
}

} // namespace svgeom
