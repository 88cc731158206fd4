// The host's view of a point on a mesh.

#include "svgeom/mesh/interfaces/mesh_point_proxy_oi.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MeshPointProxyOI, RefObj)

namespace {
/// The math library's two places beyond the corner that the host tells apart.
constexpr std::int32_t kPlace5 = 5;
constexpr std::int32_t kPlace6 = 6;
} // namespace

// m_pSimplex must be set before this call, because it is copied into m_simplex, the one GetSimplex
// reads. Later changes to m_pSimplex do not reach that copy.
void MeshPointProxyOI::AttachMesh(Mesh* mesh)
{
    m_mesh.Reset(mesh, /*counted=*/false);
    m_simplex.Reset(m_pSimplex);
}

HRESULT MeshPointProxyOI::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    // Both ids give the same part, so a host that compares IUnknown pointers recognises the same
    // point. The reference is counted on the proxy, which contains the part.
    if (iid == IMeshPointSV::kIid || iid == IUnknown::kIid) {
        AddRef();
        *ppv = static_cast<IMeshPointSV*>(&m_xMeshPointSV);
        return status::kOk;
    }
    *ppv = nullptr;
    return status::kNoInterface;
}

HRESULT MeshPointProxyOI::XMeshPointSV::QueryInterface(REFIID iid, void** ppv)
{
    return m_pOwner->QueryInterface(iid, ppv);
}

HRESULT MeshPointProxyOI::XMeshPointSV::GetPoint(double* out)
{
    // A missing output is an error here, whereas GetLocation, GetIndex and GetSimplex accept null
    // and report success.
    if (!out) {
        return status::kBadArgument;
    }
    for (int i = 0; i < 3; ++i) {
        out[i] = m_pOwner->m_pt[i];
    }
    return status::kOk;
}

HRESULT MeshPointProxyOI::XMeshPointSV::GetLocation(LONG* out)
{
    if (!out) {
        return status::kOk;
    }
    // Internal places are translated one by one into the host's own constants, so the two
    // numberings need not match. A place not listed reaches the host as kHostNone.
    switch (m_pOwner->m_eLocn) {
    case SimplPointBase::locnInside:
        *out = kHostInside;
        break;
    case SimplPointBase::locnSide:
        *out = kHostSide;
        break;
    case SimplPointBase::locnCorner:
        *out = kHostCorner;
        break;
    case kPlace5:
        *out = kHostPlace5;
        break;
    case kPlace6:
        *out = kHostPlace6;
        break;
    default:
        *out = kHostNone;
        break;
    }
    return status::kOk;
}

HRESULT MeshPointProxyOI::XMeshPointSV::GetIndex(LONG* out)
{
    if (out) {
        *out = m_pOwner->m_nIndex;
    }
    return status::kOk;
}

HRESULT MeshPointProxyOI::XMeshPointSV::GetSimplex(POSITION* out)
{
    if (!out) {
        return status::kOk;
    }
    const Simplex* s = m_pOwner->m_simplex;
    if (!s) {
        return status::kUnexpected;
    }
    // A position stored in the triangle's extended data saves a search of the list, and it is
    // answered even when no mesh is attached. The mesh is needed only for the search below.
    if (const SimplexEx* x = s->GetEx(); x && x->GetPosition()) {
        *out = x->GetPosition();
        return status::kOk;
    }
    Mesh* mesh = m_pOwner->m_mesh;
    if (!mesh) {
        return status::kUnexpected;
    }
    *out = mesh->Find(s);
    return status::kOk;
}

} // namespace svgeom
