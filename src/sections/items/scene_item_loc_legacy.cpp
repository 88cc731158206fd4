/*
 * Converts located items from and to legacy entities. The location type, manual positioning and
 * depth order travel only when the entity's geometry is an OG::LocalItemGeometry; otherwise those
 * steps are skipped.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_label.h"
#include "svgeom/sections/items/scene_item_loc.h"

// Conversions of a located item from and into the legacy object model.

namespace svgeom {

SceneItemLoc::SceneItemLoc(OG::Entity& legacy) : SceneItem(legacy)
{
    if (const auto* local = dynamic_cast<const OG::LocalItemGeometry*>(legacy.GetGeometry())) {
        m_ptLocation = SMat(local->GetLocation().v);
        m_eLocType = NormalizeLocationType(local->GetLocationType());
        m_bManualPos = local->IsManualPositioning();
        m_eZOrder = NormalizeZOrder(local->GetZOrderType());
    }
    m_bInDims = true;
}

OG::Entity* SceneItemLoc::CloneOG()
{
    auto* legacy = new OG::Entity();
    // The geometry must be attached before CopyTo, whose cast would otherwise fail and drop the
    // location type, manual flag and depth order.
    legacy->SetGeometry(std::make_unique<OG::LocalItemGeometry>());
    CopyTo(legacy);
    return legacy;
}

void SceneItemLoc::CopyTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    SceneItem::CopyTo(legacy);
    // The existing frame is fetched first so that only its origin changes and its other parts
    // survive.
    OG::Frame frame = legacy->GetFrame();
    m_ptLocation.CopyTo(frame.origin);
    legacy->SetFrame(frame);
    if (auto* local = dynamic_cast<OG::LocalItemGeometry*>(legacy->GetGeometry())) {
        local->SetLocationType(m_eLocType);
        local->SetManualPositioning(m_bManualPos);
        local->SetZOrderType(m_eZOrder);
    }
}

} // namespace svgeom
