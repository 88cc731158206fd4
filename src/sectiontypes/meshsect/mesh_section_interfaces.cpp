/*
 * Routes interface requests to whoever can serve them: the section's two inner parts, the
 * extension module, the mesh, or the base class. The inner parts answer for their own id and send
 * other requests back to the owner, so each interface leads to the others. The editing part moves
 * the mesh and the frame, while the metrics part measures the mesh but leaves distances to the
 * base section's metrics.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

// The interfaces of a mesh section: its own editing and metrics parts, the extended mesh
// operations of the geometry-extension module, and the aggregated mesh's interfaces.

namespace {

/// Interfaces of extended mesh operations served by the geometry-extension module.
constexpr GUID kIidGeomExMeshOps[] = {
    MakeGuid("0144931C-E781-4F88-8578-CFFBB13111B9"),
    MakeGuid("BF830AF9-061D-47E0-858D-9DA22DA3B3F8"),
    MakeGuid("77A549FC-5E39-43C5-A74D-2EA43ADA3FDD"),
};

bool IsGeomExMeshOps(REFIID iid)
{
    for (const GUID& id : kIidGeomExMeshOps) {
        if (id == iid) {
            return true;
        }
    }
    return false;
}

// Ids listed here are answered by the mesh alone; an interface the mesh gains later must be added
// to be reachable this way.
bool IsMeshInterface(REFIID iid)
{
    return iid == IMesh::kIid || iid == IMeshEx::kIid || iid == IMeshMods::kIid || iid == IMeshShading_SV::kIid ||
           iid == IMeshTopol::kIid || iid == IMeshAlgor::kIid || iid == IMeshBuilder_SV::kIid;
}

/// What the translations answer: something moved, or the vector was zero.
constexpr HRESULT kMoved = 1;
// This is also the answer when the section has no mesh to move.
constexpr HRESULT kNotMoved = 0;

} // namespace

HRESULT MeshSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IGeomModif::kIid) {
        return HandOut(static_cast<IGeomModif*>(&m_xGeomModif), out);
    }
    // Section has a metrics part of its own, so this id must be caught before the base is asked.
    if (iid == IMetrics2::kIid) {
        return HandOut(static_cast<IMetrics2*>(&m_xMeshMetrics2), out);
    }
    // The first id in the list is one MeshSectBase also handles, but after asking Section; here it
    // goes to the module at once.
    if (IsGeomExMeshOps(iid)) {
        return AskGeomEx(iid, nullptr, out);
    }
    if (IsMeshInterface(iid)) {
        // Without a mesh the request ends here and the base is not tried.
        if (!m_pMesh) {
            *out = nullptr;
            return status::kNoInterface;
        }
        return m_pMesh->QueryInterface(iid, out);
    }
    return MeshSectBase::QueryInterface(iid, out);
}

// ---- IGeomModif ---------------------------------------------------------------------------------

HRESULT MeshSection::XGeomModif::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IGeomModif::kIid) {
        *out = static_cast<IGeomModif*>(this);
        AddRef();
        return status::kOk;
    }
    // IUnknown goes this way too, so the identity a caller gets is the owner's and not this
    // part's.
    return m_pOwner->QueryInterface(iid, out);
}

// This and the next four edits are not offered for a mesh; they answer so without looking at their
// arguments.
HRESULT MeshSection::XGeomModif::Break(CObject* /*element*/, C2DPoint* /*point*/)
{
    return status::kNotImplemented;
}

HRESULT MeshSection::XGeomModif::InsertKnot(SMat* /*point*/)
{
    return status::kNotImplemented;
}

HRESULT MeshSection::XGeomModif::Delete(CObject* /*object*/)
{
    return status::kNotImplemented;
}

HRESULT MeshSection::XGeomModif::Replace(CObject* /*old*/, CObject* /*replacement*/)
{
    return status::kNotImplemented;
}

HRESULT MeshSection::XGeomModif::CloseLoop(bool /*close*/)
{
    return status::kNotImplemented;
}

HRESULT MeshSection::XGeomModif::TranslateOrigin(SMat* v)
{
    if (!v) {
        return status::kBadArgument;
    }
    if (*v == SMat() || !m_pOwner->m_pMesh) {
        return kNotMoved;
    }
    // Mesh and frame move by opposite amounts, so the shape stays in place while its origin
    // shifts. With an unrotated, unscaled frame at 10, a vertex at local 5 lies at 15; moving by 2
    // puts the vertex at 3 and the frame at 12, which is still 15. Changing one without the other
    // would displace the shape.
    m_pOwner->m_pMesh->Translate(-*v);
    m_pOwner->m_frame.Translate(*v);
    m_pOwner->SetModifiedEx();
    return kMoved;
}

HRESULT MeshSection::XGeomModif::TranslateGeometry(SMat* v)
{
    if (!v) {
        return status::kBadArgument;
    }
    if (*v == SMat() || !m_pOwner->m_pMesh) {
        return kNotMoved;
    }
    // The frame stays, so the shape itself moves: a vertex at local 5 moved by 2 ends at 7.
    m_pOwner->m_pMesh->Translate(*v);
    m_pOwner->SetModifiedEx();
    return kMoved;
}

// ---- IMetrics2 ----------------------------------------------------------------------------------

HRESULT MeshSection::XMetrics2::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IMetrics2::kIid) {
        *out = static_cast<IMetrics2*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT MeshSection::XMetrics2::GetLocalDimensions(SVBox* clip, SVBox* result)
{
    if (!clip || !result) {
        return status::kBadArgument;
    }
    // A missing mesh is reported as an error, and the result box is left untouched.
    if (!m_pOwner->m_pMesh) {
        return status::kUnexpected;
    }
    Box clipping;
    // The mesh works with Box, so the clip is converted on the way in and the extent on the way
    // out.
    clipping.Copy(*clip);
    Box extent;
    m_pOwner->m_pMesh->GetLocalDimensions(clipping, extent);
    extent.CopyTo(*result);
    return status::kOk;
}

HRESULT MeshSection::XMetrics2::Distance(IUnknown* other, double* nearestHere, double* nearestThere, double* distance)
{
    // The qualified name picks the metrics part of Section, not the section's own m_xMeshMetrics2,
    // which would lead back here.
    return m_pOwner->Section::m_xMetrics2.Distance(other, nearestHere, nearestThere, distance);
}

HRESULT MeshSection::XMetrics2::DistanceToPoint(double* point, double* nearest, double* distance)
{
    return m_pOwner->Section::m_xMetrics2.DistanceToPoint(point, nearest, distance);
}

} // namespace svgeom
