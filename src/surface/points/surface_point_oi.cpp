// The host's view of a surface point.

#include "svgeom/surface/points/surface_point_oi.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/interfaces/mesh_point_interface.h"
#include "svgeom/mesh/interfaces/mesh_point_proxy_oi.h"
#include "svgeom/sections/items/item_interfaces.h"
#include "svgeom/sections/section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SurfacePointOI, RefObj)

HRESULT SurfacePointOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == ISurfacePointSV::kIid || iid == IUnknown::kIid) {
        // The interface is a member of this object, so the reference that the caller receives is
        // counted on the object as a whole.
        AddRef();
        *out = static_cast<ISurfacePointSV*>(&m_xSurfacePointSV);
        return status::kOk;
    }
    if (iid == IMeshPointSV::kIid) {
        return QueryMeshPoint(out);
    }
    return status::kNoInterface;
}

// Makes a new wrapper on each call, holding the triangle and position as they are now; moving this
// point later does not move the wrapper's. A point without an object gives kUnexpected, one whose
// owner has no mesh gives kNoInterface.
HRESULT SurfacePointOI::QueryMeshPoint(void** out)
{
    if (!GetObject()) {
        return status::kUnexpected;
    }
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return status::kNoInterface;
    }
    auto* wrapper = new MeshPointProxyOI;
    wrapper->CopySurfacePoint(this);
    wrapper->AttachMesh(mesh);
    return HandOutNew(wrapper, IMeshPointSV::kIid, out);
}

HRESULT SurfacePointOI::XSurfacePointSV::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // Forwarded to the owner, so a query through this interface finds the same set of interfaces
    // as one on the object.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT SurfacePointOI::XSurfacePointSV::GetPoint(double* xyz)
{
    if (!xyz) {
        return status::kBadArgument;
    }
    // These are the stored coordinates: local to the section for an attached point, not converted
    // to global.
    const SMat& p = m_pOwner->pt();
    for (int i = 0; i < 3; ++i) {
        xyz[i] = p[i];
    }
    return status::kOk;
}

// Success does not promise an item: a point without one sets the pointer to null and still returns
// kOk, so the caller has to test it.
HRESULT SurfacePointOI::XSurfacePointSV::GetItem(IUnknown** item)
{
    if (!item) {
        return status::kOk;
    }
    *item = nullptr;
    SceneItem* object = m_pOwner->GetItem();
    if (!object) {
        return status::kOk;
    }
    return object->QueryInterface(IItem::kIid, reinterpret_cast<void**>(item));
}

HRESULT SurfacePointOI::XSurfacePointSV::GetNormal(double* xyz)
{
    if (!xyz) {
        return status::kOk;
    }
    MeshPointProxy proxy;
    // The normal is worked out on a temporary proxy, so the point itself is not changed. No frame
    // is applied to the result, just as GetPoint applies none to the position.
    proxy.CopySurfacePoint(m_pOwner);
    SMat n;
    proxy.GetAverageNormal(n);
    for (int i = 0; i < 3; ++i) {
        xyz[i] = n[i];
    }
    return status::kOk;
}

} // namespace svgeom
