/*
 * Answers COM-style calls on the model by checking arguments, forwarding to the owning Model and
 * turning outcomes into status codes. SectionOf and SceneItemOf lead from an incoming interface to
 * the library object, and the HandOut functions lead back through QueryInterface. IsListedObject
 * and IsForeign tell whether an object may be worked on by this model.
 */
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The answer of `IModel::Save` when the file could not be written.
constexpr HRESULT kSaveFailed = 2;

} // namespace

Section* Model::SectionOf(IUnknown* unknown)
{
    return ObjectFromInterfaceAs<Section>(unknown);
}

SceneItem* Model::SceneItemOf(IUnknown* unknown)
{
    return ObjectFromInterfaceAs<SceneItem>(unknown);
}

bool Model::IsListedObject(const SceneItem* object) const
{
    if (object->IsKindOf(Section::GetThisClass())) {
        return IsListed(static_cast<const Section*>(object));
    }
    return FindItemIndex(object) >= 0;
}

// An object is foreign when it is not listed here yet already has a model or a parent. One with
// neither is free, and a listed one is never foreign.
bool Model::IsForeign(const SceneItem* object) const
{
    return !IsListedObject(object) && (object->GetModel() || object->GetParent());
}

// By the COM rule a successful QueryInterface adds a reference, which the caller must release.
HRESULT Model::HandOutSection(Section* section, IUnknown** out)
{
    return section->QueryInterface(kIidISectionStd, reinterpret_cast<void**>(out));
}

HRESULT Model::HandOutItem(SceneItem* item, IUnknown** out)
{
    return item->QueryInterface(IItem::kIid, reinterpret_cast<void**>(out));
}

HRESULT Model::XModel::GetSectionCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetSectCount(false);
    return status::kOk;
}

HRESULT Model::XModel::Save(char* path)
{
    if (!path) {
        return status::kBadArgument;
    }
    return m_pOwner->Persist(CString(path), true, nullptr) ? status::kOk : kSaveFailed;
}

HRESULT Model::XModel::GetSection(LONG index, IUnknown** out)
{
    if (index < 0 || index >= m_pOwner->GetSectCount(false)) {
        return status::kBadIndex;
    }
    Section* section = m_pOwner->m_arrSections.GetAt(index);
    // An index within bounds can still meet a null entry, which is reported differently from a bad
    // index.
    if (!section) {
        return status::kUnexpected;
    }
    return HandOutSection(section, out);
}

HRESULT Model::XModel::Update()
{
    return m_pOwner->Update() ? status::kOk : status::kNotComputable;
}

HRESULT Model::XModel::Reserved(LONG /*unused*/)
{
    return status::kNotImplemented;
}

// A null count is accepted and ignored here, whereas GetSectionCount rejects it.
HRESULT Model::XModel::GetItemCount(LONG* count)
{
    if (count) {
        *count = static_cast<LONG>(m_pOwner->m_arrItems.GetSize());
    }
    return status::kOk;
}

HRESULT Model::XModel::GetItem(LONG index, IUnknown** out)
{
    // This test precedes the bounds check, so a null output gives kOk even with an index out of
    // range.
    if (!out) {
        return status::kOk;
    }
    if (index < 0 || index >= m_pOwner->m_arrItems.GetSize()) {
        return status::kBadIndex;
    }
    SceneItem* item = m_pOwner->m_arrItems.GetAt(index);
    if (!item) {
        return status::kUnexpected;
    }
    return HandOutItem(item, out);
}

} // namespace svgeom
