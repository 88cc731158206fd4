#include "svgeom/core/array2_oi.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/variant.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(Array2OI, RefObj)

HRESULT Array2OI::Create(IArray* array, void** out)
{
    if (!array || !out) {
        return status::kBadArgument;
    }
    auto* adapter = new Array2OI(array);
    const HRESULT hr = adapter->QueryInterface(IArray2::kIid, out);
    if (hr != status::kOk) {
        delete adapter;
    }
    return hr;
}

Array2OI::Array2OI(IArray* array) : m_pArray(array)
{
    m_pArray->AddRef();
}

Array2OI::~Array2OI()
{
    m_pArray->Release();
}

HRESULT Array2OI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray2::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IArray2*>(&m_xArray2);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

IUnknown* Array2OI::UnknownOf(const VARIANT* value)
{
    return value && value->vt == VT_UNKNOWN ? value->punkVal : nullptr;
}

HRESULT Array2OI::XArray2::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    int n = 0;
    const HRESULT hr = m_pOwner->m_pArray->GetCount(&n);
    *count = n;
    return hr;
}

HRESULT Array2OI::XArray2::GetAt(LONG index, VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    IUnknown* item = nullptr;
    const HRESULT hr = m_pOwner->m_pArray->GetAt(index, &item);
    if (hr == status::kOk) {
        value->AdoptUnknown(item);
    }
    return hr;
}

HRESULT Array2OI::XArray2::InsertAt(LONG index, VARIANT* value)
{
    IUnknown* item = UnknownOf(value);
    return item ? m_pOwner->m_pArray->InsertAt(index, item) : status::kBadArgument;
}

HRESULT Array2OI::XArray2::RemoveAt(LONG index)
{
    return m_pOwner->m_pArray->RemoveAt(index);
}

HRESULT Array2OI::XArray2::Add(VARIANT* value)
{
    IUnknown* item = UnknownOf(value);
    return item ? m_pOwner->m_pArray->Add(item) : status::kBadArgument;
}

HRESULT Array2OI::XArray2::Find(VARIANT* value, LONG* index)
{
    IUnknown* item = UnknownOf(value);
    if (!item || !index) {
        return status::kBadArgument;
    }
    int found = -1;
    const HRESULT hr = m_pOwner->m_pArray->Find(item, &found);
    *index = found;
    return hr;
}

HRESULT Array2OI::XArray2::InsertNew(LONG /*type*/, LONG /*index*/)
{
    return status::kNotImplemented;
}

HRESULT Array2OI::XArray2::SetCount(LONG count)
{
    LONG current = 0;
    if (const HRESULT hr = GetCount(&current); hr != status::kOk) {
        return hr;
    }
    if (count < 0 || count > current) {
        return status::kNotImplemented;
    }
    for (LONG i = current - 1; i >= count; --i) {
        if (const HRESULT hr = RemoveAt(i); hr != status::kOk) {
            return hr;
        }
    }
    return status::kOk;
}

HRESULT Array2OI::XArray2::SetAt(LONG index, VARIANT* value)
{
    IUnknown* item = UnknownOf(value);
    if (!item) {
        return status::kBadArgument;
    }
    LONG count = 0;
    GetCount(&count);
    if (index < 0 || index >= count) {
        return status::kBadIndex;
    }
    if (const HRESULT hr = m_pOwner->m_pArray->InsertAt(index, item); hr != status::kOk) {
        return hr;
    }
    return m_pOwner->m_pArray->RemoveAt(index + 1);
}

HRESULT Array2OI::XArray2::RemoveAll()
{
    return m_pOwner->m_pArray->RemoveAll();
}

} // namespace svgeom
