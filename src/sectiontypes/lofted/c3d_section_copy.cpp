// The lofted section's copies: the replica and the mesh section of its triangles.

#include "c3d_section_patch_index.h"
#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/surface/cells/cell_free.h"

namespace svgeom {

Section* C3DSection::Replicate(QC* /*record*/)
{
    auto* replica = new C3DSection;
    replica->m_bundle.Copy(m_bundle);
    replica->m_strip.Replicate(m_strip);
    replica->m_strip.AttachBundle(&replica->m_bundle);
    replica->SetModifiedFlag(false);
    replica->Copy(this, /*deep=*/true);
    replica->InitEx(true);
    return replica;
}

Section* C3DSection::SetType(ESectType kind, bool copy, DictionarySV* /*params*/)
{
    if (kind == eSectTypeGeomEx) {
        return ConvertThroughExtension(&copy);
    }
    if (kind != eSectTypeMesh) {
        return nullptr;
    }
    auto* target = new MeshSection;
    target->MeshSectBase::Copy(this, false);
    Mesh* mesh = target->GetMeshPtr();
    mesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    ReplicateMeshTo(*mesh);
    if (!copy) {
        // The triangles now live in the mesh section; this section builds its own again.
        QC clear;
        clear.m_eKind = eQcClearMeshes;
        Execute(clear);
    }
    return target;
}

void C3DSection::DownGradeTo(MeshSection& target)
{
    target.MeshSectBase::Copy(this, false);
    target.SetName(GetNameString() + kMeshSuffix);
    if (Mesh* mesh = target.GetMeshPtr()) {
        mesh->ClearLists();
        ReplicateMeshTo(*mesh);
    }
}

void C3DSection::ReplicateMeshTo(Mesh& target)
{
    // The cells and caps merged as for the section's own mesh, then copied: the target shares no
    // element with this section, and the symmetries that the attributes carry are not baked in.
    if (!IsInitExOK()) {
        InitEx();
    }
    Mesh merged;
    RM render;
    render.m_bMergeGlobal = false;
    MergeMeshPrimary(merged, render);
    target.MergeReplica(&merged, false, false, true, nullptr, nullptr, nullptr, false);
    target.SetOwnVertexes(true);
    target.SetModified();
    merged.RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
}

} // namespace svgeom
