/*
 * Carries a view point's size and ratio over from a legacy entity on construction and writes them
 * back through `CopyTo`, which `CloneOG` runs on a new entity. Geometry of another type is passed
 * over, so only the base part is carried.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_view_point.h"
#include "svgeom/model/items/view_point.h"

// Conversions of a view point from and into the legacy object model.

namespace svgeom {

ViewPoint::ViewPoint(OG::Entity& legacy) : SceneItemOriented(legacy)
{
    if (const auto* geometry = dynamic_cast<const OG::ViewPointOg*>(legacy.GetGeometry())) {
        m_adSize = geometry->GetSize();
        m_adRatio = geometry->GetRatio();
    }
}

OG::Entity* ViewPoint::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kViewPointType);
    CopyTo(legacy);
    return legacy;
}

void ViewPoint::CopyTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    SceneItemOriented::CopyTo(legacy);
    if (auto* geometry = dynamic_cast<OG::ViewPointOg*>(legacy->GetGeometry())) {
        geometry->SetSize(m_adSize);
        geometry->SetRatio(m_adRatio);
    }
}

} // namespace svgeom
