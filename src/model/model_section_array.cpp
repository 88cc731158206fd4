#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr const char* kWarningNotSection = "Non sections should be added via Items property";
constexpr const char* kErrorNotItem = "Parameter for IArray.Add() must have either ISection or IItem type";

/// The section behind an interface that answers `ISectInverse`, or null.
Section* SectionThroughInverse(IUnknown* item)
{
    ComPtr<ISectInverse> inverse = Query<ISectInverse>(item);
    if (!inverse) {
        return nullptr;
    }
    void* section = nullptr;
    inverse->GetSection(&section);
    return static_cast<Section*>(section);
}

} // namespace

HRESULT Model::XArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetSectCount(false);
    return status::kOk;
}

HRESULT Model::XArray::GetAt(int index, IUnknown** item)
{
    if (!item || index < 0 || index >= m_pOwner->GetSectCount(false)) {
        return status::kBadArgument;
    }
    Section* section = m_pOwner->m_arrSections.GetAt(index);
    if (!section) {
        return status::kUnexpected;
    }
    return HandOutSection(section, item);
}

HRESULT Model::XArray::InsertAt(int index, IUnknown* item)
{
    Model* model = m_pOwner;
    if (index < 0 || index > model->GetSectCount(false)) {
        return status::kBadIndex;
    }
    if (!item) {
        return status::kBadArgument;
    }
    Section* section = SectionThroughInverse(item);
    if (!section) {
        return status::kUnexpected;
    }
    // A section of this model, at the top level or nested, is listed once.
    if (model->IsListed(section)) {
        return status::kBadArgument;
    }
    section->InitEx();
    model->SlotInsert(index, section);
    model->AttachSection(section);
    model->m_boxDims.SetModified(true);
    item->AddRef();
    model->Notify(eMmcNotifyStructure);
    return status::kOk;
}

HRESULT Model::XArray::RemoveAt(int index)
{
    if (index < 0 || index >= m_pOwner->GetSectCount(false)) {
        return status::kBadIndex;
    }
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    m_pOwner->DeleteSection(index, false, true, false);
    return status::kOk;
}

HRESULT Model::XArray::Add(IUnknown* item)
{
    if (!item) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(item);
    if (!object) {
        return status::kUnexpected;
    }
    if (object->IsKindOf(Section::GetThisClass())) {
        return InsertAt(m_pOwner->GetSectCount(false), item);
    }
    if (!object->IsKindOf(SceneItem::GetThisClass())) {
        theState.PushError(kErrorNotItem, false, true);
        return status::kBadArgument;
    }
    auto* sceneItem = static_cast<SceneItem*>(object);
    // The listing takes a reference of its own, only when the item was listed anew.
    if (m_pOwner->FindItemIndex(sceneItem) < 0) {
        m_pOwner->AddItem(sceneItem, true);
        sceneItem->AddRef();
    }
    theState.PushError(kWarningNotSection, true, true);
    return status::kOk;
}

HRESULT Model::XArray::Find(IUnknown* item, int* index)
{
    if (!item || !index) {
        return status::kBadArgument;
    }
    *index = -1;
    ComPtr<IUnknown> section;
    if (const HRESULT hr = item->QueryInterface(kIidISectionStd, section.PutVoid()); hr != status::kOk) {
        return hr;
    }
    if (auto* object = ObjectFromInterfaceAs<Section>(section.Get())) {
        *index = m_pOwner->m_arrSections.Find(object);
    }
    return status::kOk;
}

HRESULT Model::XArray::RemoveAll()
{
    m_pOwner->RemoveSections();
    return status::kOk;
}

} // namespace svgeom
