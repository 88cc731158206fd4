#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

namespace svgeom {

// Conversions of a mesh-owning section: into a mesh section that takes over the triangles, and
// the range of the mesh inside a prism.

namespace {

/// `Mesh::RemoveAll` arguments that empty the lists and forget the stored positions, deleting
/// nothing.
constexpr bool kKeepCreated = false;
constexpr bool kClearPositions = true;
constexpr BYTE kNoVertexFlags = 0;

} // namespace

Section* MeshSectBase::SetType(ESectType kind, bool flag, DictionarySV* params)
{
    if (kind == eSectTypeMesh && m_pMesh && !flag) {
        return MoveIntoMeshSection();
    }
    return Section::SetType(kind, flag, params);
}

Section* MeshSectBase::MoveIntoMeshSection()
{
    auto* section = new MeshSection();
    section->MeshSectBase::Copy(this, false);
    Mesh* target = section->GetMeshPtr();
    target->AddTail(*m_pMesh);
    m_pMesh->SetVertexFlags(kNoVertexFlags);
    m_pMesh->RemoveAll(kKeepCreated, kClearPositions);
    target->SetModified();
    return section;
}

RangeR1 MeshSectBase::GetPrizmIntersectionRangeSlow(Rectangle3D& rect)
{
    if (!m_pMesh) {
        return Section::GetPrizmIntersectionRangeSlow(rect);
    }
    // The range is taken over the listed vertices, so the list must be built.
    m_pMesh->UpdateState(/*bRebuild=*/false, /*bDeleteUnused=*/true);
    // With the rectangle in the mesh's coordinates, the heights over it are already parameters
    // along the rectangle's normal, which is what the prism range measures.
    Rectangle3D local(rect);
    m_frame.ToLocal(local.GetFrame());
    return MeshGeomBase(m_pMesh).GetPrizmIntersectionRange(local);
}

} // namespace svgeom
