/*
 * Carries the end-edge flags of a surface between a section and a legacy entity, in both
 * directions. The edge count is only read from the legacy surface, not written back.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_surface.h"
#include "svgeom/sectiontypes/edged/section2d.h"

// Conversions of the edge flags of a bounded surface from and into the legacy object model.

namespace svgeom {

Section2D::Section2D(OG::Entity& legacy) : MeshSectBase(legacy)
{
    // An entity whose geometry is no surface leaves the flags and the count at their initial
    // values.
    if (const auto* surface = dynamic_cast<const OG::SurfaceGeometry*>(legacy.GetGeometry())) {
        m_nEdgeCount = surface->GetEdgeCount();
        for (int i = 0; i < kEndEdgeCount; ++i) {
            m_bCoverEdge[i] = surface->GetCoverEdgeFlag(i);
            m_bVisibleEdge[i] = surface->GetVisibleEdgeFlag(i);
        }
    }
}

void Section2D::CopyTo(OG::Entity* legacy)
{
    // A null target is ignored, before the base class gets it.
    if (!legacy) {
        return;
    }
    MeshSectBase::CopyTo(legacy);
    if (auto* surface = dynamic_cast<OG::SurfaceGeometry*>(legacy->GetGeometry())) {
        for (int i = 0; i < kEndEdgeCount; ++i) {
            surface->SetVisibleEdgeFlag(i, m_bVisibleEdge[i]);
            surface->SetCoverEdgeFlag(i, m_bCoverEdge[i]);
        }
    }
}

} // namespace svgeom
