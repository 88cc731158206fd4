/*
 * Stores a box in an archive as its three lower limits followed by its three upper ones, and loads
 * it in that same order.
 */
#include "svgeom/foundation/platform/archive.h"

#include "svgeom/foundation/shapes/box.h"

namespace svgeom {

void Box::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (bool lower : {true, false}) {
            ar << GetLimit(0, lower) << GetLimit(1, lower) << GetLimit(2, lower);
        }
        return;
    }
    // Both corners are read before a range is set.
    double limit[2][3] = {};
    for (auto& corner : limit) {
        ar >> corner[0] >> corner[1] >> corner[2];
    }
    for (int axis = 0; axis < 3; ++axis) {
        m_range[axis].Set(limit[0][axis], limit[1][axis]);
    }
}

} // namespace svgeom
