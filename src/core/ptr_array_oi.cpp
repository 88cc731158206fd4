#include "svgeom/core/ptr_array_oi.h"

#include "svgeom/foundation/platform/status.h"

#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(PtrArrayOI, RefObj)

PtrArrayOI::PtrArrayOI(std::vector<IUnknown*> entries) : m_entries(std::move(entries)) {}

PtrArrayOI::~PtrArrayOI()
{
    m_xArray.RemoveAll();
}

HRESULT PtrArrayOI::Create(std::vector<IUnknown*> entries, void** out)
{
    if (!out) {
        for (IUnknown* entry : entries) {
            if (entry) {
                entry->Release();
            }
        }
        return status::kBadArgument;
    }
    auto* wrapper = new PtrArrayOI(std::move(entries));
    const HRESULT hr = wrapper->QueryInterface(IArray::kIid, out);
    if (hr != status::kOk) {
        delete wrapper;
    }
    return hr;
}

HRESULT PtrArrayOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IArray*>(&m_xArray);
        AddRef();
        return status::kOk;
    }
    if (iid == IRecordSet::kIid && GetRecordSize() > 0) {
        *out = static_cast<IRecordSet*>(&m_xRecordSet);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

HRESULT PtrArrayOI::XArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = static_cast<int>(m_pOwner->m_entries.size());
    return status::kOk;
}

HRESULT PtrArrayOI::XArray::GetAt(int index, IUnknown** item)
{
    if (!item || !m_pOwner->IsIndex(index)) {
        return status::kBadArgument;
    }
    *item = m_pOwner->m_entries[static_cast<std::size_t>(index)];
    if (!*item) {
        return status::kUnexpected;
    }
    (*item)->AddRef();
    return status::kOk;
}

HRESULT PtrArrayOI::XArray::InsertAt(int index, IUnknown* item)
{
    auto& entries = m_pOwner->m_entries;
    if (!item || index < 0 || index > static_cast<int>(entries.size())) {
        return status::kBadArgument;
    }
    item->AddRef();
    entries.insert(entries.begin() + index, item);
    return status::kOk;
}

HRESULT PtrArrayOI::XArray::RemoveAt(int index)
{
    if (!m_pOwner->IsIndex(index)) {
        return status::kBadArgument;
    }
    auto& entries = m_pOwner->m_entries;
    IUnknown* entry = entries[static_cast<std::size_t>(index)];
    entries.erase(entries.begin() + index);
    if (entry) {
        entry->Release();
    }
    return status::kOk;
}

HRESULT PtrArrayOI::XArray::Add(IUnknown* item)
{
    return InsertAt(static_cast<int>(m_pOwner->m_entries.size()), item);
}

HRESULT PtrArrayOI::XArray::Find(IUnknown* item, int* index)
{
    if (!item || !index) {
        return status::kBadArgument;
    }
    const CObject* wanted = ObjectFromInterface(item);
    *index = -1;
    const auto& entries = m_pOwner->m_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        IUnknown* entry = entries[i];
        if (entry == item || (wanted && entry && ObjectFromInterface(entry) == wanted)) {
            *index = static_cast<int>(i);
        }
    }
    return status::kOk;
}

HRESULT PtrArrayOI::XArray::RemoveAll()
{
    std::vector<IUnknown*> entries = std::exchange(m_pOwner->m_entries, {});
    for (IUnknown* entry : entries) {
        if (entry) {
            entry->Release();
        }
    }
    return status::kOk;
}

} // namespace svgeom
