// Whole-mesh edits for the host: vertex coordinates and normals, clearing, orientation, frames.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"

namespace svgeom {

namespace {

/// The frame behind a host's frame object; null when the object is none of the library's frames.
MFrame* ResolveFrame(IUnknown* frame)
{
    // The frame is borrowed from the host's object and must not be used after that object is gone.
    FrameOI* object = ObjectFromInterfaceAs<FrameOI>(frame);
    return object ? &object->GetFrame() : nullptr;
}

} // namespace

HRESULT Mesh::XMeshMods::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMeshMods::kIid) {
        *ppv = static_cast<IMeshMods*>(this);
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, ppv);
}

HRESULT Mesh::XMeshMods::SetVertexCoords(POSITION pos, double x, double y, double z)
{
    Mesh* mesh = GetOwner();
    Vertex* v = mesh->VertexAtHostPosition(pos);
    // Position and numbers are both checked before anything is written, so a refused call leaves
    // the vertex as it was.
    if (!v || !IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    v->Set(x, y, z);
    mesh->NotifyEdit(eAspectVertices, v);
    return status::kOk;
}

HRESULT Mesh::XMeshMods::SetNormal(POSITION pos, double x, double y, double z)
{
    Mesh* mesh = GetOwner();
    Vertex* v = mesh->VertexAtHostPosition(pos);
    if (!v || !IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    // Writes normal 0, the one IMesh::GetNormal reads back. A normal moves no vertex, and the mesh
    // is marked modified without an edit notice.
    v->SetNormal(0, x, y, z);
    mesh->SetModified();
    return status::kOk;
}

HRESULT Mesh::XMeshMods::FixupNormals(double a, double b)
{
    Mesh* mesh = GetOwner();
    // The work is done by the module behind DMID_DATAEXC. The two numbers travel unconverted,
    // unlike the angle in IMeshAlgor::Build, which is turned into radians.
    QC request(&DMID_DATAEXC);
    request.m_eKind = eQcMeshModified;
    request.m_pArg[0] = mesh;
    request.m_dValue[0] = a;
    request.m_dValue[1] = b;
    dynaModuleGeom.Execute(request);
    mesh->SetModified();
    return status::kOk;
}

HRESULT Mesh::XMeshMods::Offset(double d)
{
    if (!std::isfinite(d)) {
        return status::kBadArgument;
    }
    GetOwner()->Offset(d);
    return status::kOk;
}

HRESULT Mesh::XMeshMods::Clear()
{
    Mesh* mesh = GetOwner();
    // The lists are emptied before the box is reset, so that no box measured from the old vertices
    // is left behind.
    mesh->ClearLists();
    mesh->ResetBoundingBox();
    mesh->SetModified();
    return status::kOk;
}

HRESULT Mesh::XMeshMods::ClearLayer(LONG n)
{
    Mesh* mesh = GetOwner();
    // The low five bits of n choose a single bit: n = 3 gives mask 8, and so does n = 35, since 35
    // & 31 is 3. Without the masking, a shift of 32 or more on a 32-bit value would be undefined.
    const DWORD mask = DWORD{1} << (n & 31);
    // Vertices that triangles still use stay alive, unlisted: the triangles would be left with
    // freed corners.
    if (mask == kListVertices && !mesh->IsEmpty()) {
        mesh->UpdateState(true, true);
        mesh->EmptyVertexList();
    } else {
        mesh->Clear(mask);
    }
    mesh->ResetBoundingBox();
    mesh->SetModified();
    return status::kOk;
}

HRESULT Mesh::XMeshMods::Begin()
{
    Mesh* mesh = GetOwner();
    // While this record exists, IMeshTopol::AddSimplex skips its own normal update and edit notice
    // and only passes its crease angle to the record. The record is given the last triangle's
    // position as it stands now, before further triangles are appended. Calling Begin again
    // replaces the record.
    mesh->m_pMods = std::make_unique<MeshModsRecord>(mesh, mesh->GetTailPosition());
    return status::kOk;
}

HRESULT Mesh::XMeshMods::SwapOrientation()
{
    GetOwner()->SwapSides(false);
    return status::kOk;
}

// A null frame gives kBadArgument, while an object that is no library frame gives kUnexpected.
// ToGlobal tells them apart in the same way.
HRESULT Mesh::XMeshMods::ToLocal(IUnknown* frame)
{
    if (!frame) {
        return status::kBadArgument;
    }
    MFrame* f = ResolveFrame(frame);
    if (!f) {
        return status::kUnexpected;
    }
    GetOwner()->ToLocal(*f);
    return status::kOk;
}

HRESULT Mesh::XMeshMods::ToGlobal(IUnknown* frame)
{
    if (!frame) {
        return status::kBadArgument;
    }
    MFrame* f = ResolveFrame(frame);
    if (!f) {
        return status::kUnexpected;
    }
    GetOwner()->ToGlobal(*f);
    return status::kOk;
}

} // namespace svgeom
