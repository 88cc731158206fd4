// IMeshEx: wrappers of single elements, the extension layer, and merging.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/simplex_oi.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

namespace svgeom {

HRESULT Mesh::XMeshEx::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMeshEx::kIid) {
        *ppv = static_cast<IMeshEx*>(this);
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, ppv);
}

HRESULT Mesh::XMeshEx::GetVertex(POSITION pos, IVertex** pp)
{
    if (!pos) {
        return status::kBadArgument;
    }
    Mesh* mesh = GetOwner();
    Vertex* v = mesh->VertexAtHostPosition(pos);
    if (!v) {
        return status::kBadArgument;
    }
    // The wrapper holds the vertex and the mesh, so that it reads no freed memory once the host's
    // model removed the section or the mesh dropped the vertex.
    v->AddRef();
    return HandOutNew(new VertexOI(v, mesh, /*own=*/true), IVertex::kIid, pp);
}

HRESULT Mesh::XMeshEx::GetSimplex(POSITION pos, ISimplex** pp)
{
    if (!pos) {
        return status::kBadArgument;
    }
    Mesh* mesh = GetOwner();
    Simplex* s = mesh->SimplexAtHostPosition(pos);
    if (!s) {
        return status::kBadArgument;
    }
    // The wrapper holds the mesh, which owns the triangle, so that it reads no freed memory once
    // the host let go of the mesh.
    return HandOutNew(new SimplexOI(s, mesh), ISimplex::kIid, pp);
}

HRESULT Mesh::XMeshEx::GetVertexPosition(IUnknown* vertex, POSITION* pPos)
{
    if (!pPos) {
        return status::kOk;
    }
    if (!vertex) {
        return status::kBadArgument;
    }
    auto* v = dynamic_cast<Vertex*>(ObjectFromInterface(vertex));
    if (!v) {
        return status::kUnexpected;
    }
    Mesh* mesh = GetOwner();
    if (MeshEx* layer = mesh->GetEx(); layer && v->GetExLayer()) {
        ObjectContext query(ObjectContext::eParamVertexIndexEx);
        query.m_nParam = reinterpret_cast<LONG_PTR>(v);
        query.m_nResult2 = ObjectContext::kVertexIndexMarker;
        layer->GetContext(query);
        if (query.m_bAnswered) {
            *pPos = reinterpret_cast<POSITION>(query.m_nResult2);
            return status::kOk;
        }
    }
    *pPos = mesh->FindListedVertex(v);
    return status::kOk;
}

HRESULT Mesh::XMeshEx::GetSimplexPosition(IUnknown* simplex, POSITION* pPos)
{
    if (!pPos) {
        return status::kOk;
    }
    if (!simplex) {
        return status::kBadArgument;
    }
    auto* s = dynamic_cast<Simplex*>(ObjectFromInterface(simplex));
    if (!s) {
        return status::kUnexpected;
    }
    // The layer's position is taken only when it is a node of this mesh: a triangle of another
    // mesh has none here, whatever its own layer says.
    Mesh* mesh = GetOwner();
    const SimplexEx* x = SimplexEx::GetEx(s);
    const POSITION layered = x ? x->GetPosition() : nullptr;
    *pPos = layered && mesh->SimplexAtHostPosition(layered) == s ? layered : mesh->Find(s);
    return status::kOk;
}

HRESULT Mesh::XMeshEx::Upgrade()
{
    return GetOwner()->UpgradeEx() ? status::kOk : status::kUnexpected;
}

HRESULT Mesh::XMeshEx::IsUpgraded(VARIANT_BOOL* p)
{
    if (p) {
        *p = GetOwner()->GetEx() ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

HRESULT Mesh::XMeshEx::Merge(IUnknown* other, DWORD flags, VARIANT_BOOL bMove, VARIANT_BOOL bReplica, DWORD)
{
    if (!other) {
        return status::kBadArgument;
    }
    Mesh* source = ObjectFromInterfaceAs<Mesh>(other);
    if (!source) {
        return status::kUnexpected;
    }
    Mesh* mesh = GetOwner();
    if (source == mesh) {
        return status::kBadArgument;
    }
    if (bMove) {
        // Every triangle moves, whatever lists the flags name: the source is emptied afterwards, and
        // a triangle left behind would be lost.
        source->MoveTo(*mesh);
        return status::kOk;
    }
    // Shared triangles would be destroyed by both meshes, so a merge that keeps its source copies.
    constexpr DWORD kAddVertices = 1;
    mesh->MergeReplica(source, false, false, (flags & kAddVertices) != 0, nullptr, nullptr, nullptr, false);
    return status::kOk;
}

bool Mesh::UpgradeEx()
{
    theState.ClearErrors();
    QC request(&DMID_GEOMEX);
    request.m_pObject = this;
    request.m_eObjectType = QC::eQcObjMesh;
    try {
        dynaModuleGeom.Upgrade(this, request);
    } catch (const GeometryException&) {
        // The module's failure leaves the mesh without a layer, which the caller reports.
    }
    return m_pEx != nullptr;
}

} // namespace svgeom
