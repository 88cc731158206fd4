/*
 * Serves the model's second COM-style interface: the current section, adding, finding, copying and
 * removing objects, and the name. A typical call checks its pointers, unwraps the interface into a
 * library object, may ask IsForeign whether the object belongs elsewhere, and then calls the
 * owner. Ownership is the point to watch: the model's list holds its own references, apart from
 * those of the caller. Several methods accept a null argument as a request for nothing and answer
 * kOk, so success does not prove that an output was written.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The only search key that `FindItem` serves: third word 0, fourth word 1 or −1.
bool IsServedFindKey(const ModelFindKey& key)
{
    return key.m_nWord[2] == 0 && (key.m_nWord[3] == 1 || key.m_nWord[3] == -1);
}

/// `DeleteAll`'s level: nested objects too with the flag, else only the top level.
constexpr int kDeleteAllNested = 100;

} // namespace

HRESULT Model::XModel2::GetCurSection(IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    Section* current = m_pOwner->m_pCurSect;
    // Having no current section is a normal state, so it is reported as success with a null
    // output.
    if (!current) {
        *out = nullptr;
        return status::kOk;
    }
    return HandOutSection(current, out);
}

HRESULT Model::XModel2::SetCurSection(IUnknown* section)
{
    // Null is the way to clear the current section, not an error.
    if (!section) {
        m_pOwner->SetCurSection(nullptr);
        return status::kOk;
    }
    ComPtr<ISectInverse> inverse = Query<ISectInverse>(section);
    if (!inverse) {
        return status::kBadArgument;
    }
    void* object = nullptr;
    const HRESULT hr = inverse->GetSection(&object);
    // The helper interface is needed only to obtain the pointer, so it is released before the
    // checks. The section itself is not released here, as the pointer is treated as borrowed.
    inverse.Reset();
    if (hr != status::kOk || !object) {
        return status::kUnexpected;
    }
    // Another model's section would stay current here after that model freed it.
    if (!m_pOwner->IsListed(static_cast<Section*>(object))) {
        return status::kBadArgument;
    }
    m_pOwner->SetCurSection(static_cast<Section*>(object));
    return status::kOk;
}

HRESULT Model::XModel2::RemoveAll()
{
    m_pOwner->RemoveAll();
    return status::kOk;
}

HRESULT Model::XModel2::Add(IUnknown* section)
{
    if (!section) {
        return status::kBadArgument;
    }
    Section* object = SectionOf(section);
    if (!object) {
        return status::kUnexpected;
    }
    // The listing takes a reference of its own, only when the section was listed anew.
    if (m_pOwner->IsListed(object)) {
        return status::kOk;
    }
    // A section that already has a model or parent elsewhere is refused, because listing it here
    // would give it two owners.
    if (m_pOwner->IsForeign(object)) {
        return status::kBadArgument;
    }
    // The reference is taken before the listing, so the entry is covered from the start. A
    // negative index means that no entry was made, and the reference is given back.
    object->AddRef();
    if (m_pOwner->AddSection(object, -1) < 0) {
        object->Release();
    }
    return status::kOk;
}

// Asks the top-level sections in order and takes the first non-zero result. A key whose last two
// words are 0 and -1 is searched, while 0 and 2 gives kOk at once. Since kOk is also returned when
// nothing is found, and the output is then left untouched, callers should set it to null
// beforehand.
HRESULT Model::XModel2::FindItem(const ModelFindKey* key, IUnknown** out)
{
    if (!key) {
        return status::kBadArgument;
    }
    if (!IsServedFindKey(*key)) {
        return status::kOk;
    }
    Section* found = nullptr;
    for (int i = 0; i < m_pOwner->m_arrSections.GetValidCount() && !found; ++i) {
        Section* top = m_pOwner->m_arrSections.GetAt(i);
        if (!top) {
            continue;
        }
        ObjectContext query(ObjectContext::eParamFirstNonEmpty);
        top->GetContext(query);
        if (query.m_bAnswered && query.m_nResult) {
            // The context carries its answer as an integer, which here holds the address of the
            // section found.
            found = reinterpret_cast<Section*>(query.m_nResult);
        }
    }
    if (found && out) {
        *out = nullptr;
        HandOutItem(found, out);
    }
    return status::kOk;
}

HRESULT Model::XModel2::AddNewItem(LONG type, IUnknown** out)
{
    // Returning before the creation matters: without an output the caller could not reach the new
    // item.
    if (!out) {
        return status::kOk;
    }
    SceneItem* item = m_pOwner->AddNewItem(static_cast<EObjectType>(type));
    if (!item) {
        return status::kBadArgument;
    }
    return HandOutItem(item, out);
}

HRESULT Model::XModel2::Display(IUnknown* object, VARIANT_BOOL flag, IUnknown** out)
{
    Section* shown = m_pOwner->Display(object, flag != 0);
    // No section to show still counts as success, and the output is then not written.
    if (!shown) {
        return status::kOk;
    }
    return HandOutItem(shown, out);
}

HRESULT Model::XModel2::Remove(IUnknown* item)
{
    if (!item) {
        return status::kOk;
    }
    SceneItem* object = SceneItemOf(item);
    // An unlisted object that belongs elsewhere must not be deleted through this model. A free
    // object, with neither model nor parent, passes the check.
    if (!object || m_pOwner->IsForeign(object)) {
        return status::kBadArgument;
    }
    m_pOwner->DeleteItem(object, false);
    return status::kOk;
}

HRESULT Model::XModel2::GetSect(LONG index, IUnknown** out)
{
    if (!out) {
        return status::kOk;
    }
    // The index runs over the objects counted by eScItemItems, so the bound and the lookup must
    // use the same selector.
    if (index < 0 || index >= m_pOwner->GetCount(eScItemItems)) {
        return status::kBadIndex;
    }
    SceneItem* item = m_pOwner->GetItem(index, eScItemItems);
    if (!item) {
        return status::kBadIndex;
    }
    return HandOutItem(item, out);
}

// The explicit Model:: in the call picks that class's own version, even where a derived class
// overrides it.
HRESULT Model::XModel2::FindSection(IUnknown* section, VARIANT_BOOL deep, LONG* index)
{
    if (!index || !section) {
        return status::kBadArgument;
    }
    Section* object = SectionOf(section);
    if (!object) {
        return status::kUnexpected;
    }
    *index = m_pOwner->Model::FindSection(object, deep != 0);
    return status::kOk;
}

HRESULT Model::XModel2::Detach(IUnknown* item)
{
    if (!item) {
        return status::kOk;
    }
    SceneItem* object = SceneItemOf(item);
    if (!object) {
        return status::kUnexpected;
    }
    // Detaching is limited to listed or free objects, so an object held by another owner keeps its
    // place there.
    if (m_pOwner->IsForeign(object)) {
        return status::kBadArgument;
    }
    m_pOwner->Model::Detach(object);
    return status::kOk;
}

HRESULT Model::XModel2::JoinCurSection(IUnknown* section, VARIANT_BOOL flag)
{
    if (!section) {
        return status::kBadArgument;
    }
    Section* object = SectionOf(section);
    if (!object) {
        return status::kUnexpected;
    }
    if (m_pOwner->IsForeign(object)) {
        return status::kBadArgument;
    }
    m_pOwner->Model::JoinCurSection(object, flag != 0);
    return status::kOk;
}

HRESULT Model::XModel2::JoinToCur(IUnknown* item, VARIANT_BOOL flag)
{
    if (!item) {
        return status::kBadArgument;
    }
    SceneItem* object = SceneItemOf(item);
    if (!object) {
        return status::kUnexpected;
    }
    // Joined here, another model's item would be released by both models.
    if (m_pOwner->IsForeign(object)) {
        return status::kBadArgument;
    }
    m_pOwner->Model::JoinToCur(object, flag != 0);
    return status::kOk;
}

HRESULT Model::XModel2::AddCopy(IUnknown* section, IUnknown** out)
{
    if (!section) {
        return status::kBadArgument;
    }
    Section* copy = m_pOwner->AddReplica(SectionOf(section));
    if (!copy) {
        return status::kUnexpected;
    }
    // The output is optional: without it the copy is still made, but no interface to it is handed
    // out.
    if (out) {
        HandOutSection(copy, out);
    }
    return status::kOk;
}

// The flag selects the depth passed on, 100 with it and 0 without. The number removed is reported
// only if a count pointer is given.
HRESULT Model::XModel2::DeleteAll(LONG type, VARIANT_BOOL flag, LONG* count)
{
    const int removed = m_pOwner->Model::DeleteAll(static_cast<EObjectType>(type), flag ? kDeleteAllNested : 0);
    if (count) {
        *count = removed;
    }
    return status::kOk;
}

HRESULT Model::XModel2::GetName(BSTR* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    return TWString::CStringToBSTR(m_pOwner->BaseModel::GetName(), name);
}

HRESULT Model::XModel2::SetName(char* name)
{
    // A null name is stored as an empty string.
    m_pOwner->BaseModel::SetName(name ? CString(name) : CString());
    return status::kOk;
}

HRESULT Model::XModel2::AddItem(IUnknown* item)
{
    if (!item) {
        return status::kBadArgument;
    }
    SceneItem* object = SceneItemOf(item);
    if (!object) {
        return status::kUnexpected;
    }
    // The listing takes a reference of its own, only when the object was listed anew.
    const bool wasListed = m_pOwner->IsListedObject(object);
    m_pOwner->Add(object);
    // Add's outcome is read from the list itself: absent before and present after means a new
    // entry. A second call with the same object finds it already listed and takes no further
    // reference.
    if (!wasListed && m_pOwner->IsListedObject(object)) {
        object->AddRef();
    }
    return status::kOk;
}

} // namespace svgeom
