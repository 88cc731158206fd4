/*
 * Carries the frame and frame flag between an oriented item and the legacy model, after the
 * SceneItem base has handled the shared properties.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/sections/items/scene_item_oriented.h"

// Conversions of the oriented item's frame from and into the legacy object model.

namespace svgeom {

SceneItemOriented::SceneItemOriented(OG::Entity& legacy) : SceneItem(legacy)
{
    m_frame.Copy(legacy.GetFrame());
}

void SceneItemOriented::Copy(OG::ModelItem* legacy)
{
    if (!legacy) {
        return;
    }
    SceneItem::Copy(legacy);
    // A legacy item without a frame of its own leaves this item's frame and flag untouched.
    if (auto* oriented = dynamic_cast<OG::OrientedItem*>(legacy)) {
        MFrame frame;
        frame.Copy(oriented->GetFrame());
        SetFrame(frame);
        // Going through the setter reports a changed flag as a presentation change.
        SetFrameFlag(oriented->GetFrameFlag());
    }
}

void SceneItemOriented::CopyFrameTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    OG::Frame frame;
    m_frame.CopyTo(frame);
    legacy->SetFrame(frame);
    legacy->SetFrameFlag(m_bFrameFlag);
}

void SceneItemOriented::CopyTo(OG::Entity* legacy) const
{
    if (!legacy) {
        return;
    }
    SceneItem::CopyTo(legacy);
    CopyFrameTo(legacy);
}

} // namespace svgeom
