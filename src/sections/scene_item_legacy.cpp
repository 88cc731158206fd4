#include "svgeom/sections/scene_item.h"

namespace svgeom {

// Conversions to and from the legacy object model of earlier model files.

OG::Entity* SceneItem::CloneOG()
{
    return nullptr;
}

void SceneItem::CopyTo(OG::Entity* legacy) const
{
    // TODO(OG::Entity): visibility, name, layer name and client id into the legacy entity.
    (void)legacy;
}

} // namespace svgeom
