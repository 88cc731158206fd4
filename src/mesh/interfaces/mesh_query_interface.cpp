// Which interface of the mesh answers an id.

#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/base/type_basic_oi.h"
#include "svgeom/mesh/builders/mesh_builder.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {

/// The part for one of the mesh's own interface ids, or null.
IUnknown* FindPart(Mesh& mesh, REFIID iid)
{
    // IUnknown is given the same part on every query, as COM requires for telling whether two
    // interfaces belong to one object.
    if (iid == IMesh::kIid || iid == IUnknown::kIid) {
        return &mesh.m_xMesh;
    }
    if (iid == IMeshEx::kIid) {
        return &mesh.m_xMeshEx;
    }
    if (iid == IMeshMods::kIid) {
        return &mesh.m_xMeshMods;
    }
    if (iid == IMeshTopol::kIid) {
        return &mesh.m_xMeshTopol;
    }
    if (iid == IMeshAlgor::kIid) {
        return &mesh.m_xMeshAlgor;
    }
    if (iid == IMeshShading_SV::kIid) {
        return &mesh.m_xMeshShading;
    }
    if (iid == IObject_SV::kIid) {
        return &mesh.m_xObject;
    }
    return nullptr;
}

} // namespace

HRESULT Mesh::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    *ppv = nullptr;
    // This hands out the bare object pointer without adding a reference, so the receiver must not
    // release it.
    if (iid == kIidObjectPointer) {
        *ppv = static_cast<CObject*>(this);
        return status::kOk;
    }
    // Type and builder answers are new objects for each query, not parts of the mesh, so two
    // queries give two different pointers.
    if (iid == ITypeBasic_SV::kIid) {
        return HandOutNew(new TypeBasicOI(eObjTypeMesh), iid, ppv);
    }
    if (iid == IMeshBuilder_SV::kIid) {
        return HandOutNew(new MeshBuilder(this), iid, ppv);
    }
    if (IUnknown* part = FindPart(*this, iid)) {
        *ppv = part;
        // The parts live inside the mesh, so the reference is counted on the mesh.
        AddRef();
        return status::kOk;
    }
    // The outer object is asked last, so it cannot replace an interface the mesh answers itself.
    // Without one, *ppv stays null from above.
    if (m_pOuter) {
        return m_pOuter->QueryInterface(iid, ppv);
    }
    return status::kNoInterface;
}

} // namespace svgeom
