// The vertex wrapper's `IUserData` and `IObject_SV` parts: data word, identity, copy, replica.
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

namespace svgeom {

HRESULT VertexOI::XUserData::GetData(DWORD_PTR* p)
{
    if (!p) {
        return status::kOk;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    // The wrapper can outlive its vertex, in which case the pointer reads as null. The methods
    // here that use the vertex check for this first.
    if (!v) {
        return status::kUnexpected;
    }
    *p = v->GetData();
    return status::kOk;
}

HRESULT VertexOI::XUserData::SetData(DWORD_PTR)
{
    // The data word can be read through this interface but not written.
    return status::kNotImplemented;
}

HRESULT VertexOI::XUserData::GetLayerName(BSTR*)
{
    return status::kNotImplemented;
}

HRESULT VertexOI::XUserData::SetLayerName(const char*)
{
    return status::kNotImplemented;
}

/// The part answers what the wrapper answers.
template <>
HRESULT ObjectSvPart<VertexOI>::QueryInterface(REFIID iid, void** out)
{
    // Asking the wrapper keeps COM identity: a query for IUnknown through this part yields the
    // same pointer as one through the wrapper.
    return m_pOwner->QueryInterface(iid, out);
}

// Compares the identity of the underlying objects, not their coordinates. Two wrappers of one
// vertex are equal, while two vertices at the same place are not.
template <>
HRESULT ObjectSvPart<VertexOI>::IsEqual(IUnknown* other, VARIANT_BOOL* pSame)
{
    if (!pSame) {
        return status::kBadArgument;
    }
    if (!other) {
        return status::kBadArgument;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    const CObject* object = ObjectFromInterface(other);
    // An interface with no object behind it is an error, not an unequal result, and *pSame stays
    // unwritten.
    if (!object) {
        return status::kUnexpected;
    }
    *pSame = object == v ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

// The handle is the vertex's address as a number. No reference is taken, so it means something
// only while the vertex lives.
template <>
HRESULT ObjectSvPart<VertexOI>::GetHandle(DWORD_PTR* pHandle)
{
    if (!pHandle) {
        return status::kOk;
    }
    const Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    *pHandle = reinterpret_cast<DWORD_PTR>(v);
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<VertexOI>::Copy(IUnknown* src)
{
    if (!src) {
        return status::kOk;
    }
    Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    // The source must resolve to a Vertex. An object of another kind fails here, before this
    // vertex has changed.
    const Vertex* from = ObjectFromInterfaceAs<Vertex>(src);
    if (!from) {
        return status::kUnexpected;
    }
    v->ReplicateNoEx(*from);
    return status::kOk;
}

// The new wrapper gets the source's mesh pointer, counted or not just as the source holds it, so
// SetPoint on the replica notifies that mesh too.
template <>
HRESULT ObjectSvPart<VertexOI>::Replicate(IUnknown** ppCopy)
{
    if (!ppCopy) {
        return status::kOk;
    }
    Vertex* v = m_pOwner->m_pVertex;
    if (!v) {
        return status::kUnexpected;
    }
    // The replica belongs to no mesh, so its wrapper holds its one reference: the host's last
    // release of the copy frees it.
    auto* wrapper = new VertexOI(v->Clone(nullptr), m_pOwner->m_pMesh, true, m_pOwner->m_pMesh.IsCounted());
    const HRESULT hr = wrapper->QueryInterface(IObject_SV::kIid, reinterpret_cast<void**>(ppCopy));
    // After a failed query the host has no pointer through which to release the wrapper, so it is
    // released here. As owner, the wrapper releases the clone when it is destroyed.
    if (hr != status::kOk) {
        wrapper->Release();
    }
    return hr;
}

template <>
HRESULT ObjectSvPart<VertexOI>::Construct(EObjectType, IUnknown**)
{
    return status::kNotImplemented;
}

template <>
HRESULT ObjectSvPart<VertexOI>::Execute(const char*, IUnknown*, VARIANT_BOOL*)
{
    return status::kNotImplemented;
}

} // namespace svgeom
