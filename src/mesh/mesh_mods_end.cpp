// Closing a modification bracket: the normals of what it added, by the chosen method, and one notice.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"

namespace svgeom {

namespace {

constexpr const char* kEndWithoutBegin = "Error: IMeshMods.End() is called without prior IMeshMods.Begin()";

/// Asks the geometry-extension module to recompute the whole mesh's normals; false when no module
/// answers.
bool RecomputeByModule(Mesh& mesh, double angle)
{
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcMeshModified;
    request.m_pArg[0] = &mesh;
    request.m_dValue[0] = angle;
    return dynaModuleGeom.Execute(request);
}

void UpdateNewNormals(Mesh& mesh, const MeshModsRecord& record, LONG mode)
{
    for (POSITION pos = record.GetFirstNew(); pos;) {
        Simplex* s = mesh.GetNext(pos);
        if (mode == IMeshMods::eModeFast) {
            s->UpdateNormalsFastApproximation();
        } else {
            s->UpdateNormals(record.m_dAngle);
        }
    }
}

LONG ChooseMode(const Mesh& mesh, LONG mode)
{
    if (mode != IMeshMods::eModeAuto) {
        return mode;
    }
    DWORD count = 1;
    const DWORD ticks = DynaModuleC::GetMachinePerformance(count);
    return MeshModsRecord::ChooseAutoMode(ticks, count, static_cast<DWORD>(mesh.m_listVtx.GetCount()),
                                          Mesh::m_dwTicksAutoModsLimit);
}

} // namespace

HRESULT Mesh::XMeshMods::End(LONG mode)
{
    theState.ClearErrors();
    Mesh* mesh = GetOwner();
    if (!mesh->m_pMods) {
        theState.PushError(kEndWithoutBegin, true, false);
        return status::kOk;
    }
    const std::unique_ptr<MeshModsRecord> record = std::move(mesh->m_pMods);
    mesh->UpdateState(false, true);
    LONG chosen = ChooseMode(*mesh, mode);
    // Without a module to recompute them, the new triangles get their normals by the crease angle.
    if (chosen == eModeModule && !RecomputeByModule(*mesh, record->m_dAngle)) {
        chosen = eModeCrease;
    }
    if (chosen == eModeFast || chosen == eModeCrease) {
        UpdateNewNormals(*mesh, *record, chosen);
    }
    mesh->NotifyEdit(eAspectVertices);
    return status::kOk;
}

} // namespace svgeom
