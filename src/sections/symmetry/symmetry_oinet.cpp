#include "svgeom/sections/symmetry/symmetry_oinet.h"

#include "svgeom/sections/symmetry/symmetry.h"

namespace svgeom {

HRESULT SymmetryOInet::Create(ISymmetryStd* wrapped, void** out)
{
    if (!wrapped) {
        return status::kBadArgument;
    }
    auto* adapter = new SymmetryOInet(wrapped);
    const HRESULT hr = adapter->m_xSymmetry.QueryInterface(kIidSymmetryNetAdapter, out);
    if (hr != status::kOk) {
        delete adapter;
    }
    return hr;
}

SymmetryOInet::SymmetryOInet(ISymmetryStd* wrapped) : m_pWrapped(wrapped)
{
    if (m_pWrapped) {
        m_pWrapped->AddRef();
    }
}

SymmetryOInet::SymmetryOInet(const SymmetryOInet& other) : m_pWrapped(other.m_pWrapped), m_nRefCount(other.m_nRefCount)
{
    if (m_pWrapped) {
        m_pWrapped->AddRef();
    }
}

SymmetryOInet& SymmetryOInet::operator=(const SymmetryOInet& other)
{
    if (other.m_pWrapped) {
        other.m_pWrapped->AddRef();
    }
    if (m_pWrapped) {
        m_pWrapped->Release();
    }
    m_pWrapped = other.m_pWrapped;
    m_nRefCount = other.m_nRefCount;
    return *this;
}

SymmetryOInet::~SymmetryOInet()
{
    if (m_pWrapped) {
        m_pWrapped->Release();
    }
}

HRESULT SymmetryOInet::XSymmetry::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (!Wrapped()) {
        return status::kUnexpected;
    }
    if (iid == kIidSymmetryNetAdapter || iid == ISymmetryStd::kIid) {
        *out = static_cast<ISymmetryNet*>(this);
        AddRef();
        return status::kOk;
    }
    return Wrapped()->QueryInterface(iid, out);
}

ULONG SymmetryOInet::XSymmetry::AddRef()
{
    return ++m_pOwner->m_nRefCount;
}

ULONG SymmetryOInet::XSymmetry::Release()
{
    const ULONG left = --m_pOwner->m_nRefCount;
    if (left == 0) {
        delete m_pOwner;
    }
    return left;
}

HRESULT SymmetryOInet::XSymmetry::GetType(BSTR* name)
{
    if (!Wrapped()) {
        return status::kUnexpected;
    }
    if (!name) {
        return status::kBadArgument;
    }
    char kind[Symmetry::kTypeNameSize] = {};
    const HRESULT hr = Wrapped()->GetType(kind);
    if (hr != status::kOk) {
        return hr;
    }
    *name = BstrFromUtf8(kind);
    return status::kOk;
}

HRESULT SymmetryOInet::XSymmetry::IsEnabled(VARIANT_BOOL* enabled)
{
    return Wrapped() ? Wrapped()->IsEnabled(enabled) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::Enable(VARIANT_BOOL enable)
{
    return Wrapped() ? Wrapped()->Enable(enable) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::GetRepeat(LONG* repeat)
{
    return Wrapped() ? Wrapped()->GetRepeat(repeat) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::SetRepeat(LONG repeat)
{
    return Wrapped() ? Wrapped()->SetRepeat(repeat) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::IsVisible(VARIANT_BOOL* visible)
{
    return Wrapped() ? Wrapped()->IsVisible(visible) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::SetVisible(VARIANT_BOOL visible)
{
    return Wrapped() ? Wrapped()->SetVisible(visible) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::SetIncludeChildren(VARIANT_BOOL include)
{
    return Wrapped() ? Wrapped()->SetIncludeChildren(include) : status::kUnexpected;
}

HRESULT SymmetryOInet::XSymmetry::GetIncludeChildren(VARIANT_BOOL* include)
{
    return Wrapped() ? Wrapped()->GetIncludeChildren(include) : status::kUnexpected;
}

} // namespace svgeom
