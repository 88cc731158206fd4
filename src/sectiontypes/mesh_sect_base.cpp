#include "svgeom/sectiontypes/mesh_sect_base.h"

#include "svgeom/core/render_mode.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/scene_schema.h"
#include "svgeom/sectiontypes/mesh_section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(MeshSectBase, Section, kSceneSchema)

namespace {

/// `Mesh::RemoveAll` arguments that also destroy the elements made by merging 2D meshes and
/// forget the stored list positions.
constexpr bool kDeleteCreated = true;
constexpr bool kClearPositions = true;

} // namespace

MeshSectBase::MeshSectBase() = default;

MeshSectBase::MeshSectBase(OG::Entity& /*legacy*/)
{
    // TODO(OG::Entity): the section's legacy upgrade constructor runs first, and a legacy mesh
    // geometry holding a legacy mesh becomes `new Mesh(OG::Mesh&)`.
}

void MeshSectBase::AttachMesh(Mesh* mesh)
{
    m_pMesh = mesh;
    if (m_pMesh && !m_pMesh->GetOwner()) {
        m_pMesh->AttachOwner(this);
    }
}

void MeshSectBase::DetachMesh()
{
    if (m_pMesh && m_pMesh->GetOwner() == this) {
        m_pMesh->AttachOwner(nullptr);
    }
    m_pMesh = nullptr;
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
    Mesh* mesh = source->GetMesh();
    if (!mesh) {
        m_pMesh = new Mesh();
    } else if (clone) {
        m_pMesh = mesh->Clone(/*bSaveState=*/false, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr);
    } else {
        mesh->AddRef();
        m_pMesh = mesh;
    }
}

void MeshSectBase::CreateOwnMesh()
{
    if (!m_pMesh) {
        m_pMesh = new Mesh(static_cast<Section*>(this));
    }
}

Mesh* MeshSectBase::GetMesh()
{
    CreateOwnMesh();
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
    if (!m_pMesh || IsKindOf(RUNTIME_CLASS(MeshSection))) {
        return;
    }
    m_pMesh->RemoveAll(kDeleteCreated, kClearPositions);
    RM render;
    MergeMeshPrimary(*m_pMesh, render);
}

void MeshSectBase::Copy(Section* src, bool clone)
{
    if (src) {
        Section::Copy(src, clone);
    }
}

void MeshSectBase::CopyTo(OG::Entity* legacy)
{
    Section::CopyTo(legacy);
    // TODO(OG::Entity): an entity of geometry type "Mesh" that holds a legacy mesh receives this
    // mesh (`Mesh::CopyTo`).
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
