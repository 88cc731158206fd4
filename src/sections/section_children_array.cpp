/*
 * Offers the children of a section as an interface-based array that checks its arguments and
 * answers with status codes. Insertion ties a child to its owner through AddChild, the query
 * client, the model and one reference. RemoveChildAt undoes the tie in an order that keeps the
 * child alive until the links to it are gone.
 */
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr const char* kWarningIndex = "Index out of range";
constexpr const char* kWarningNull = "value for InsertAt() must not be null";
constexpr const char* kWarningInFamily = "Object for InsertAt() into children array is in the family already";

HRESULT Refuse(const char* warning)
{
    theState.PushError(warning, /*warning=*/true, /*clear=*/false);
    return status::kBadArgument;
}

} // namespace

HRESULT Section::XArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_arrChildren.GetSize();
    return status::kOk;
}

HRESULT Section::XArray::GetAt(int index, IUnknown** item)
{
    if (!item || index < 0 || index >= m_pOwner->m_arrChildren.GetSize()) {
        return status::kBadArgument;
    }
    Section* child = m_pOwner->m_arrChildren.GetAt(index);
    // GetCount includes empty slots, so an index within range can still find no child.
    if (!child) {
        return status::kUnexpected;
    }
    return child->QueryInterface(kIidISectionStd, reinterpret_cast<void**>(item));
}

HRESULT Section::XArray::InsertAt(int index, IUnknown* item)
{
    // Old entries go first, so whatever the list holds afterwards stems from this call.
    theState.ClearErrors();
    // The size itself is a valid index and appends: with 3 children, 0 to 3 pass here but only 0
    // to 2 pass in GetAt.
    if (index < 0 || index > m_pOwner->m_arrChildren.GetSize()) {
        return Refuse(kWarningIndex);
    }
    if (!item) {
        return Refuse(kWarningNull);
    }
    Section* section = nullptr;
    {
        ComPtr<ISectInverse> inverse = Query<ISectInverse>(item);
        void* object = nullptr;
        if (!inverse || inverse->GetSection(&object) != status::kOk || !object) {
            return status::kUnexpected;
        }
        section = static_cast<Section*>(object);
    }
    // A section lives in one place: one that already has a parent, or that a model holds at its
    // top, would be stored twice and the saved model could not be read back.
    if (section->GetParent() || section->GetModel() || !m_pOwner->AddChild(section, index)) {
        return Refuse(kWarningInFamily);
    }
    section->InitEx();
    section->AddQueryClient(&m_pOwner->m_xQueryClient);
    section->AttachModel(m_pOwner->m_pModel);
    // The array's own reference.
    item->AddRef();
    return status::kOk;
}

HRESULT Section::XArray::RemoveAt(int index)
{
    if (index < 0 || index >= m_pOwner->m_arrChildren.GetSize()) {
        return status::kBadArgument;
    }
    // Held until return, so the lock covers the whole of RemoveChildAt.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    return m_pOwner->RemoveChildAt(index);
}

HRESULT Section::XArray::Add(IUnknown* item)
{
    // Checked ahead of InsertAt, so a null item neither clears the error list nor pushes a
    // warning.
    if (!item) {
        return status::kBadArgument;
    }
    return InsertAt(m_pOwner->m_arrChildren.GetSize(), item);
}

HRESULT Section::XArray::Find(IUnknown* item, int* index)
{
    if (!item || !index) {
        return status::kBadArgument;
    }
    *index = -1;
    ComPtr<ISectionStd> section;
    if (const HRESULT hr = item->QueryInterface(kIidISectionStd, section.PutVoid()); hr != status::kOk) {
        return hr;
    }
    *index = zglFindObj(this, section.Get());
    return status::kOk;
}

HRESULT Section::XArray::RemoveAll()
{
    m_pOwner->RemoveAllChildren();
    return status::kOk;
}

// Does not check the range itself, so the index must name an existing slot; XArray::RemoveAt and
// DeleteSectionsByType see to that.
HRESULT Section::RemoveChildAt(int index)
{
    Section* child = m_arrChildren.GetAt(index);
    if (!child) {
        return status::kUnexpected;
    }
    // The model lets go of its current sections in the subtree while that subtree is still whole.
    ClearModelCurrentIn(child, /*clearCurrent=*/child->Elemt::IsSelected());
    child->RemoveChildren(true);
    child->RemoveQueryClient(&m_xQueryClient);
    if (child->GetParent() == this) {
        LetGoOfChild(child);
    }
    // The slot goes before the reference does, so the array is not left pointing at a destroyed
    // child. Release matches the AddRef of InsertAt, and the notifications follow once the child
    // is out of the array.
    RemoveChildSlot(index);
    child->Release();
    NotifyModelStructure();
    SetModifiedForPresentation(eModsModel, false);
    return status::kOk;
}

} // namespace svgeom
