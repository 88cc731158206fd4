// The host's way of building a mesh vertex by vertex and triangle by triangle.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"

namespace svgeom {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943278;
constexpr const char* kDuplicatePositions =
    "Duplicate positions in the first three parameters of IMeshTopol.AddSimplex()";
constexpr const char* kDegenerateSimplex = "Geometrically invalid input for IMeshTopol.AddSimplex(). The simplex would "
                                           "degenerate into a straight segment or a point";

} // namespace

HRESULT Mesh::XMeshTopol::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMeshTopol::kIid) {
        *ppv = static_cast<IMeshTopol*>(this);
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, ppv);
}

// No coordinates are taken here; the host sets them with IMeshMods::SetVertexCoords at the
// returned position. Without pPos the vertex is still added.
HRESULT Mesh::XMeshTopol::AddVertex(POSITION* pPos)
{
    Mesh* mesh = GetOwner();
    // Inside a bracket too: a vertex appended to an unbuilt list would leave it incomplete.
    mesh->UpdateState(false, true);
    const POSITION pos = mesh->AddNewVertex();
    if (pPos) {
        *pPos = pos;
    }
    return status::kOk;
}

HRESULT Mesh::XMeshTopol::RemoveVertex(POSITION pos)
{
    Mesh* mesh = GetOwner();
    // UnlistVertexAt gets only positions that the mesh's vertex list has confirmed as its own.
    if (!mesh->VertexAtHostPosition(pos)) {
        return status::kBadArgument;
    }
    mesh->UnlistVertexAt(pos);
    mesh->NotifyEdit(eAspectVertices);
    return status::kOk;
}

HRESULT Mesh::XMeshTopol::AddSimplex(POSITION a, POSITION b, POSITION c, double angle)
{
    // Messages of earlier calls are dropped, so one found after a refusal explains this call.
    theState.ClearErrors();
    // Positions are compared, not coordinates. Two separate vertices at the same point pass here,
    // and outside a bracket the face normal test below deals with them.
    if (a == b || b == c || a == c) {
        theState.PushError(kDuplicatePositions, false, false);
        return status::kBadArgument;
    }
    Mesh* mesh = GetOwner();
    Vertex* corners[3] = {mesh->VertexAtHostPosition(a), mesh->VertexAtHostPosition(b), mesh->VertexAtHostPosition(c)};
    // A triangle on another mesh's vertices would outlive them.
    if (!corners[0] || !corners[1] || !corners[2]) {
        return status::kBadArgument;
    }
    // The host gives degrees, while the normals and the record work in radians: 90 becomes about
    // 1.571.
    const double crease = angle * kDegreesToRadians;
    Simplex* s = mesh->AddTriangle(corners[0], corners[1], corners[2]);
    // Inside a bracket opened by IMeshMods::Begin, normals and notices are not handled triangle by
    // triangle. Only the crease angle is passed on to the record.
    if (mesh->m_pMods) {
        mesh->m_pMods->LowerAngle(crease);
        return status::kOk;
    }
    SMat n;
    if (!s->GetFaceNormal(n)) {
        theState.PushError(kDegenerateSimplex, false, false);
        return status::kBadArgument;
    }
    // Normals are updated before the layer and the edit notice go out, so that whoever reacts
    // finds them finished.
    s->UpdateNormals(crease);
    if (MeshEx* layer = mesh->GetEx()) {
        // Each corner gets a request of its own, because a request names one object and the new
        // triangle changes the surroundings of all three vertices.
        for (int i = 0; i < 3; ++i) {
            QC request(&DMID_GEOMEX);
            request.m_eKind = eQcMeshModified;
            request.m_eObjectType = QC::eQcObjTopologyChange;
            request.m_pObject = s->GetVtx(i);
            // m_pObject already holds the vertex, so the mesh travels as an integer, and the
            // receiver has to cast it back.
            request.m_nSubCode = reinterpret_cast<LONG_PTR>(mesh);
            request.m_bFlag[0] = true;
            layer->Execute(request);
        }
    }
    mesh->NotifyEdit(eAspectMesh);
    return status::kOk;
}

HRESULT Mesh::XMeshTopol::RemoveSimplex(POSITION pos)
{
    Mesh* mesh = GetOwner();
    // The position must belong to this mesh's triangle list before anything is removed, so a
    // refused call changes nothing and sends no notice.
    if (!mesh->SimplexAtHostPosition(pos)) {
        return status::kBadArgument;
    }
    mesh->RemoveSimplexAt(pos, true);
    mesh->NotifyEdit(eAspectMesh);
    return status::kOk;
}

} // namespace svgeom
