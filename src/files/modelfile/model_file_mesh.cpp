// Model: a single mesh saved and loaded as a model file.

#include "svgeom/model/model.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

namespace {

Model* RequestNewModel()
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjModel;
    return dynaModuleGeom.Execute(request) ? static_cast<Model*>(request.m_pResult) : nullptr;
}

MeshSection* FirstMeshSection(const Model& model)
{
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        Section* section = model.GetSection(i);
        if (section && section->IsKindOf(MeshSection::GetThisClass())) {
            return static_cast<MeshSection*>(section);
        }
    }
    return nullptr;
}

void SaveMesh(Model& model, const char* path, Mesh& mesh)
{
    auto* section = new MeshSection;
    Mesh* own = section->GetMesh();
    if (!own) {
        section->Release();
        return;
    }
    model.AddSectionEx(section);
    // The section's mesh shares the caller's triangles while the file is written, and lets go of
    // them before it goes.
    mesh.MergeTo(*own);
    model.Persist(CString(path), true, nullptr);
    own->RemoveAll(true, true);
}

void LoadMesh(Model& model, const char* path, Mesh& mesh)
{
    if (!model.Load(path, true)) {
        return;
    }
    MeshSection* loaded = FirstMeshSection(model);
    Mesh* source = loaded ? loaded->GetMeshPtr() : nullptr;
    if (source) {
        // Deep copies, so that the triangles outlive the model that read them.
        mesh.MergeReplica(source, false, false, true, nullptr, nullptr, nullptr, false);
    }
}

} // namespace

void Model::PersistMesh(const char* path, bool storing, Mesh& mesh)
{
    Model* model = path ? RequestNewModel() : nullptr;
    if (!model) {
        return;
    }
    if (storing) {
        SaveMesh(*model, path, mesh);
    } else {
        LoadMesh(*model, path, mesh);
    }
    model->Release();
}

} // namespace svgeom
