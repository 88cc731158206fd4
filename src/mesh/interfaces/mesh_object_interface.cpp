// IObject_SV as a mesh answers it: identity, and deep copies.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

// This part does not answer its own id here. The mesh does, and hands out this same part.
HRESULT Mesh::XObject_SV::QueryInterface(REFIID iid, void** ppv)
{
    return GetOwner()->QueryInterface(iid, ppv);
}

// Compares addresses, not geometry: two meshes with equal triangles are not equal here.
HRESULT Mesh::XObject_SV::IsEqual(IUnknown* other, VARIANT_BOOL* pSame)
{
    if (!pSame) {
        return status::kBadArgument;
    }
    *pSame = other == static_cast<IObject_SV*>(this) ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Mesh::XObject_SV::GetHandle(DWORD_PTR* pHandle)
{
    if (pHandle) {
        *pHandle = reinterpret_cast<DWORD_PTR>(static_cast<IObject_SV*>(this));
    }
    return status::kOk;
}

HRESULT Mesh::XObject_SV::Copy(IUnknown* src)
{
    if (!src) {
        return status::kBadArgument;
    }
    Mesh* source = ObjectFromInterfaceAs<Mesh>(src);
    if (!source) {
        return status::kUnexpected;
    }
    GetOwner()->CopyDeep(*source);
    return status::kOk;
}

HRESULT Mesh::XObject_SV::Replicate(IUnknown** ppCopy)
{
    // With nowhere to put the answer, no clone is made and the call still succeeds.
    if (!ppCopy) {
        return status::kOk;
    }
    Mesh* copy = GetOwner()->Clone(false, false, false, nullptr);
    copy->m_eClosed = GetOwner()->m_eClosed;
    // The query adds the caller's reference before the clone's own is released. In the reverse
    // order the copy would be destroyed before it was handed out.
    const HRESULT hr = copy->QueryInterface(IObject_SV::kIid, reinterpret_cast<void**>(ppCopy));
    copy->Release(); // the caller holds the one reference of the answer
    return hr;
}

HRESULT Mesh::XObject_SV::Construct(EObjectType, IUnknown**)
{
    return status::kNotImplemented;
}

HRESULT Mesh::XObject_SV::Execute(const char*, IUnknown*, VARIANT_BOOL*)
{
    return status::kNotImplemented;
}

void Mesh::CopyDeep(Mesh& src)
{
    // Copying a mesh onto itself would empty the lists that are about to be read.
    if (&src == this) {
        return;
    }
    ClearLists();
    m_pTexMesh.reset();
    // The format is set before the merge, so the incoming vertices arrive in a mesh that already
    // has their format. The closed state and shading flag are carried over separately afterwards.
    m_format.Copy(src.m_format);
    MergeReplica(&src, false, false, false, nullptr, nullptr, nullptr, false);
    m_eClosed = src.m_eClosed;
    m_bShading = src.m_bShading;
}

} // namespace svgeom
