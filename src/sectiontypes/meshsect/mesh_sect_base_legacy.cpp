#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

// Conversions of the mesh sections from and into the legacy object model.

namespace svgeom {

namespace {

/// The legacy mesh of an entity of kind "Mesh"; with `create` made when the geometry has none.
OG::Mesh* LegacyMeshOf(OG::Entity& legacy, bool create)
{
    if (legacy.GetGeometryType() != OG::kMeshType) {
        return nullptr;
    }
    auto* geometry = dynamic_cast<OG::MeshGeometry*>(legacy.GetGeometry());
    return geometry ? geometry->GetMesh(create) : nullptr;
}

} // namespace

MeshSectBase::MeshSectBase(OG::Entity& legacy) : Section(legacy)
{
    auto* geometry = dynamic_cast<OG::MeshGeometry*>(legacy.GetGeometry());
    if (OG::Mesh* mesh = geometry ? geometry->GetMesh(/*create=*/false) : nullptr) {
        auto* converted = new Mesh(*mesh);
        HoldMesh(converted);
        converted->AttachOwner(this);
    }
}

void MeshSectBase::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section::CopyTo(legacy);
    if (OG::Mesh* mesh = LegacyMeshOf(*legacy, /*create=*/false); mesh && m_pMesh) {
        m_pMesh->CopyTo(mesh);
    }
}

MeshSection::MeshSection(OG::Entity& legacy) : MeshSectBase(legacy) {}

void MeshSection::Copy(OG::ModelItem* legacy)
{
    // The legacy mesh is not taken over: the section keeps its own.
    Section::Copy(legacy);
}

void MeshSection::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section::CopyTo(legacy);
    if (OG::Mesh* mesh = m_pMesh ? LegacyMeshOf(*legacy, /*create=*/true) : nullptr) {
        m_pMesh->CopyTo(mesh);
    }
}

OG::Entity* MeshSection::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kMeshType);
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
