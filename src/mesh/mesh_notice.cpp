// The change notice of a mesh and its modification stamp.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/platform/clock.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

void Mesh::SetModified()
{
    m_timeModified = NextModificationStamp();
}

void Mesh::OnModified(MMC* m)
{
    SetModified();
    if (m_pEx) {
        m_pEx->OnModified(m);
    }
    if (m && m->m_eValidLevel < eValidLevelKeepsBox) {
        ResetBoundingBox();
    }
}

} // namespace svgeom
