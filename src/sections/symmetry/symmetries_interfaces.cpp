/*
 * Offers the symmetry list to callers through two interface parts, one for reading and one for
 * editing it as an array. Both forward to the list and let it answer interface ids they don't
 * know. New entries are requested by kind number, while SetAt and Find take an interface pointer
 * to an existing symmetry. Arguments are checked before the list is changed, and an edit ends in
 * one structure notice, sent by AddNew or by the method here.
 */
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sections/symmetry/symmetries.h"

namespace svgeom {

namespace {

bool IsKindValue(const VARIANT* value)
{
    // Only VT_INT is accepted, as the callers go on to read `intVal`; even VT_I4 is refused.
    return value && value->vt == VT_INT;
}

bool IsKnownKind(LONG kind)
{
    // Must name the same kinds as Symmetries::CreateSymmetry. A kind known only here would make
    // AddNew return null, which the callers below don't test, so they would report kOk with
    // nothing added.
    return kind == eSymmAxial || kind == eSymmMirror || kind == eSymmTranslation;
}

} // namespace

HRESULT Symmetries::XSymmetries::QueryInterface(REFIID iid, void** out)
{
    if (iid == ISymmetries::kIid) {
        // For other ids the null test is made by the list's own QueryInterface.
        if (!out) {
            return status::kBadArgument;
        }
        *out = static_cast<ISymmetries*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Symmetries::XSymmetries::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetSize();
    return status::kOk;
}

HRESULT Symmetries::XSymmetries::GetSymmetry(LONG index, IUnknown** symmetry)
{
    if (!symmetry) {
        return status::kBadArgument;
    }
    // An empty slot is reported like an index out of range, so the query below has an object to
    // work on.
    if (!m_pOwner->InRange(index) || !m_pOwner->GetAt(index)) {
        return status::kBadIndex;
    }
    return m_pOwner->GetAt(index)->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(symmetry));
}

HRESULT Symmetries::XArray2::QueryInterface(REFIID iid, void** out)
{
    if (iid == IArray2::kIid) {
        if (!out) {
            return status::kBadArgument;
        }
        *out = static_cast<IArray2*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Symmetries::XArray2::GetCount(LONG* count)
{
    return m_pOwner->m_xSymmetries.GetCount(count);
}

HRESULT Symmetries::XArray2::GetAt(LONG index, VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    IUnknown* symmetry = nullptr;
    // A bad index and a failed query both become kUnexpected, and `value` is left as it was.
    if (m_pOwner->m_xSymmetries.GetSymmetry(index, &symmetry) != status::kOk) {
        return status::kUnexpected;
    }
    // The reference obtained by GetSymmetry passes to `value`, so none is released here.
    value->AdoptUnknown(symmetry);
    return status::kOk;
}

// Kinds other than axial, mirror and translation are refused rather than silently ignored.
HRESULT Symmetries::XArray2::InsertAt(LONG index, VARIANT* value)
{
    if (!IsKindValue(value) || !IsKnownKind(value->intVal)) {
        return status::kBadArgument;
    }
    // A negative index is let through because AddNew takes it as a request to append. With three
    // entries, 0 to 2 insert before an entry, -1 adds at the end, and 3 is refused.
    if (index >= 0 && !m_pOwner->InRange(index)) {
        return status::kBadIndex;
    }
    m_pOwner->AddNew(value->intVal, index);
    return status::kOk;
}

HRESULT Symmetries::XArray2::RemoveAt(LONG index)
{
    if (!m_pOwner->InRange(index)) {
        return status::kBadIndex;
    }
    m_pOwner->RemoveEntry(index);
    m_pOwner->NotifyStructure();
    return status::kOk;
}

HRESULT Symmetries::XArray2::Add(VARIANT* value)
{
    if (!IsKindValue(value) || !IsKnownKind(value->intVal)) {
        return status::kBadArgument;
    }
    m_pOwner->AddNew(value->intVal, -1);
    return status::kOk;
}

HRESULT Symmetries::XArray2::Find(VARIANT* value, LONG* index)
{
    if (!value || !index || value->vt != VT_UNKNOWN) {
        return status::kBadArgument;
    }
    for (int i = 0; i < m_pOwner->GetSize(); ++i) {
        Symmetry* entry = m_pOwner->GetAt(i);
        if (!entry) {
            continue;
        }
        // Entries are compared by their ISymmetryStd pointer, the one that GetSymmetry hands out.
        // The query adds a reference for this comparison alone, and the Release below gives it
        // back.
        void* face = nullptr;
        entry->QueryInterface(ISymmetryStd::kIid, &face);
        const bool match = face == static_cast<void*>(value->punkVal);
        if (face) {
            entry->Release();
        }
        if (match) {
            *index = i;
            return status::kOk;
        }
    }
    return status::kOk;
}

// Does the same as InsertAt, with the kind as a plain number instead of a VARIANT.
HRESULT Symmetries::XArray2::InsertNew(LONG type, LONG index)
{
    if (!IsKnownKind(type)) {
        return status::kBadArgument;
    }
    if (index >= 0 && !m_pOwner->InRange(index)) {
        return status::kBadIndex;
    }
    m_pOwner->AddNew(type, index);
    return status::kOk;
}

HRESULT Symmetries::XArray2::SetCount(LONG count)
{
    if (count < 0) {
        return status::kBadArgument;
    }
    // The list can be cut but not grown: with five entries, a count of 3 removes slots 4 and 3,
    // and a count of 6 is refused.
    if (count > m_pOwner->GetSize()) {
        return status::kNotImplemented;
    }
    // Worked out before the loop, since afterwards the size equals `count` in either case and
    // would no longer show whether a notice is due.
    const bool shrinks = count < m_pOwner->GetSize();
    while (m_pOwner->GetSize() > count) {
        m_pOwner->RemoveEntry(m_pOwner->GetSize() - 1);
    }
    if (shrinks) {
        m_pOwner->NotifyStructure();
    }
    return status::kOk;
}

HRESULT Symmetries::XArray2::SetAt(LONG index, VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    if (!m_pOwner->InRange(index)) {
        return status::kBadIndex;
    }
    if (value->vt != VT_UNKNOWN || !value->punkVal) {
        return status::kBadArgument;
    }
    // A symmetry adds a reference for its object pointer, which the list keeps; other objects add none.
    CObject* object = ObjectFromInterface(value->punkVal);
    // The class must be tested before the static_cast below, which checks nothing at run time.
    if (!object || !object->IsKindOf(Symmetry::GetThisClass())) {
        return status::kBadArgument;
    }
    // The list takes over the reference described above, so it must not be released here.
    m_pOwner->ReplaceEntry(index, static_cast<Symmetry*>(object));
    m_pOwner->NotifyStructure();
    return status::kOk;
}

HRESULT Symmetries::XArray2::RemoveAll()
{
    // Remembered before the entries go, so that clearing an empty list sends no notice.
    const bool hadEntries = m_pOwner->GetSize() > 0;
    m_pOwner->RemoveAllEntries();
    if (hadEntries) {
        m_pOwner->NotifyStructure();
    }
    return status::kOk;
}

} // namespace svgeom
