/*
 * Manages the mesh a section works with, keeping two facts apart: whether the section has a
 * reference to give back, and whether the mesh names it as owner. AttachMesh borrows a mesh,
 * HoldMesh takes over a reference, and ReleaseMesh undoes either. GetMesh creates the mesh on
 * demand and fills an empty one through MergeMesh. Changes flow both ways: OnModified passes
 * records down to the mesh, and Update brings the mesh's time back up.
 */
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(MeshSectBase, Section, kSceneSchema)

namespace {

/// `Mesh::RemoveAll` arguments that also destroy the elements made by merging 2D meshes and
/// forget the stored list positions.
constexpr bool kDeleteCreated = true;
constexpr bool kClearPositions = true;

} // namespace

MeshSectBase::MeshSectBase() = default;

MeshSectBase::~MeshSectBase()
{
    ReleaseMesh();
}

void MeshSectBase::AttachMesh(Mesh* mesh)
{
    // The mesh the section has already stays as it is held: letting go of it first could free it.
    if (mesh == m_pMesh) {
        return;
    }
    ReleaseMesh();
    // The mesh is borrowed: ReleaseMesh has left m_bHoldsMesh false, so no reference is given back
    // later. An owner that is already set is kept.
    m_pMesh = mesh;
    if (m_pMesh && !m_pMesh->GetOwner()) {
        m_pMesh->AttachOwner(this);
    }
}

// Forgets the mesh without giving back a held reference; ReleaseMesh is the call that does both.
void MeshSectBase::DetachMesh()
{
    if (m_pMesh && m_pMesh->GetOwner() == this) {
        m_pMesh->AttachOwner(nullptr);
    }
    m_pMesh = nullptr;
    m_bHoldsMesh = false;
}

// Takes over a reference the caller has, adding none, so a shared mesh needs an AddRef first. The
// owner is not set here.
void MeshSectBase::HoldMesh(Mesh* mesh)
{
    ReleaseMesh();
    m_pMesh = mesh;
    m_bHoldsMesh = mesh != nullptr;
}

void MeshSectBase::ReleaseMesh()
{
    // Both values are saved because DetachMesh clears them. Detaching before the release also
    // keeps a mesh that lives on from pointing back at this section.
    Mesh* mesh = m_pMesh;
    const bool held = m_bHoldsMesh;
    DetachMesh();
    if (mesh && held) {
        mesh->Release();
    }
}

bool MeshSectBase::IsOwnMesh() const
{
    return m_pMesh && m_pMesh->GetOwner() == this;
}

void MeshSectBase::CopyMesh(Section* src, bool clone)
{
    auto* source = dynamic_cast<MeshSectBase*>(src);
    if (!source) {
        return;
    }
    // This can create and fill the source's mesh, so copying may change the source.
    Mesh* mesh = source->GetMesh();
    if (!mesh) {
        HoldMesh(new Mesh());
    } else if (clone) {
        HoldMesh(mesh->Clone(/*bSaveState=*/false, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr));
    } else if (mesh != m_pMesh) {
        mesh->AddRef();
        HoldMesh(mesh);
    }
}

void MeshSectBase::CreateOwnMesh()
{
    if (!m_pMesh) {
        HoldMesh(new Mesh(static_cast<Section*>(this)));
    }
}

Mesh* MeshSectBase::GetMesh()
{
    CreateOwnMesh();
    // A mesh that stays empty after merging is merged again at the next call.
    if (m_pMesh->IsEmpty()) {
        MergeMesh();
    }
    return m_pMesh;
}

Mesh* MeshSectBase::GetMesh2(bool create)
{
    if (create) {
        CreateOwnMesh();
    }
    return m_pMesh;
}

void MeshSectBase::MergeMesh()
{
    // A MeshSection's mesh is its own data and not derived from other geometry, so emptying it for
    // a rebuild would lose it.
    if (!m_pMesh || IsKindOf(RUNTIME_CLASS(MeshSection))) {
        return;
    }
    m_pMesh->RemoveAll(kDeleteCreated, kClearPositions);
    // A section whose build failed has no mesh to show.
    if (GetExeption()) {
        return;
    }
    RM render;
    MergeMeshPrimary(*m_pMesh, render);
}

// The mesh is left out here; CopyMesh transfers it.
void MeshSectBase::Copy(Section* src, bool clone)
{
    if (src) {
        Section::Copy(src, clone);
    }
}

void MeshSectBase::OnModified(MMC* record)
{
    if (m_pMesh) {
        m_pMesh->OnModified(record);
    }
    Section::OnModified(record);
}

bool MeshSectBase::Update()
{
    // The time moves forward only: a mesh time of 20 raises a section time of 15 to 20, while a
    // mesh time of 10 leaves it. This comes first so that the base update sees the new time.
    if (m_pMesh && m_pMesh->GetTimeModified() > GetTimeModified(eModsContent)) {
        UpdateModified(eModsContent, m_pMesh->GetTimeModified());
    }
    return Section::Update();
}

bool MeshSectBase::Is(EIsQuestion question)
{
    return question == eIsTextureFree || Section::Is(question);
}

bool MeshSectBase::Execute(OpC& operation)
{
    return Section::Execute(operation);
}

CArchive& operator>>(CArchive& ar, MeshSectBase*& section)
{
    section = ar.ReadObjectOf<MeshSectBase>();
    return ar;
}

} // namespace svgeom
