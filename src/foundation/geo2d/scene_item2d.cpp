/*
 * Drops one reference; the item deletes itself when none is left.
 */
#include "svgeom/foundation/geo2d/scene_item2d.h"

namespace svgeom {

ULONG SceneItem2D::Release()
{
    const ULONG left = --m_nRef;
    if (left == 0) {
        delete this;
    }
    return left;
}

} // namespace svgeom
