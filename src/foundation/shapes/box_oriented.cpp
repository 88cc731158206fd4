/*
 * Fits a sphere into the box, centred with it and half its shortest side in radius.
 */
#include "svgeom/foundation/shapes/box_oriented.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(BoxOriented, BoxEx)

void BoxOriented::GetEmbeddedSphere(MSphere& out, bool bGlobal) const
{
    if (IsEmpty()) {
        out.SetRadius(0.0);
        return;
    }
    out.SetCenter(GetCenterEx(bGlobal));
    out.SetRadius(0.5 * GetMinDimension());
}

} // namespace svgeom
