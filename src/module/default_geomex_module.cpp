// The default geometry-extension module.

#include "svgeom/module/default_geomex_module.h"

#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/module/mesh_topology_layer.h"

namespace svgeom {

DefaultGeomExModule::DefaultGeomExModule() : DynaModule(DMID_GEOMEX) {}

// Takes the mesh from the first pointer argument and the crease angle, in radians, from the first
// double. A record without a module id is judged by its kind alone; one that names another module
// goes to the base class.
bool DefaultGeomExModule::Execute(QC& record)
{
    if (record.m_pModuleID && *record.m_pModuleID != DMID_GEOMEX) {
        return DynaModule::Execute(record);
    }
    const bool bBracketEnd = record.m_eKind == eQcMeshModified && record.m_eObjectType == QC::eQcObjNone;
    const bool bBenchmark = record.m_eKind == eQcModuleOperation && record.m_nSubCode == eQcOpBenchmark;
    if (!bBracketEnd && !bBenchmark) {
        return false;
    }
    auto* mesh = static_cast<Mesh*>(record.m_pArg[0]);
    if (!mesh) {
        return false;
    }
    RecomputeNormals(*mesh, record.m_dValue[0]);
    return true;
}

bool DefaultGeomExModule::Upgrade(CObject* object, QC& record)
{
    if (record.m_pModuleID && *record.m_pModuleID != DMID_GEOMEX) {
        return DynaModule::Upgrade(object, record);
    }
    auto* mesh = dynamic_cast<Mesh*>(object);
    if (!mesh || record.m_eObjectType != QC::eQcObjMesh) {
        return false;
    }
    // A mesh that already has a layer keeps it and the call still succeeds, so a repeated request
    // builds nothing new.
    if (!mesh->GetEx()) {
        auto* layer = new MeshTopologyLayer(mesh);
        // The flag makes the mesh the owner of the layer, which is what later lets ClearExLayer
        // delete it.
        mesh->AttachExLayer(layer, true);
        layer->BuildTopology();
    }
    return true;
}

void DefaultGeomExModule::RecomputeNormals(Mesh& mesh, double angle)
{
    // Triangles share vertices, so the ranks of the whole mesh are reset before the first triangle
    // updates its normals; otherwise an early triangle could meet a rank left from a previous run.
    mesh.UpdateState(false, true);
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        mesh.m_listVtx.GetNext(pos)->SetRank(0, false);
    }
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        Simplex* s = mesh.GetNext(pos);
        s->SetNormalIndecies(0, 0, 0);
        s->UpdateNormals(angle);
    }
}

void RegisterDefaultGeomExModule()
{
    // The static object lives until the program ends, so the registration does not outlast a
    // local.
    static DefaultGeomExModule module;
    module.Register(DynaModule::ERegistration::KeepExisting);
}

} // namespace svgeom
