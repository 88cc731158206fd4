/*
 * Lets an interface array hold meshes. One function turns a host's interface into a mesh object,
 * and the others take an element back out, each confirming with dynamic_cast that it is a Mesh
 * before touching its interfaces or count.
 */
#include "svgeom/core/interface_array.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

CObject* ArrayOIGeom::MeshFromInterface(IUnknown* item)
{
    return ObjectFromInterfaceAs<Mesh>(item);
}

HRESULT ArrayOIGeom::QueryListedMesh(CObject* element, IUnknown** item)
{
    auto* mesh = dynamic_cast<Mesh*>(element);
    if (!mesh) {
        *item = nullptr;
        return status::kUnexpected;
    }
    return mesh->QueryInterface(IMesh::kIid, reinterpret_cast<void**>(item));
}

void ArrayOIGeom::AddRefListedMesh(CObject* element)
{
    if (auto* mesh = dynamic_cast<Mesh*>(element)) {
        mesh->AddRef();
    }
}

void ArrayOIGeom::ReleaseListedMesh(CObject* element)
{
    if (auto* mesh = dynamic_cast<Mesh*>(element)) {
        mesh->Release();
    }
}

} // namespace svgeom
