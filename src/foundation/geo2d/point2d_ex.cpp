/*
 * Fetches a point's extra data, created on request; with checkClass off, the caller must pass a
 * Point2DEx or null.
 */
#include "svgeom/foundation/geo2d/point2d_ex.h"

namespace svgeom {

Point2DEx::Ex* Point2DEx::GetEx(C2DPoint* point, bool create, bool checkClass)
{
    auto* extended = checkClass ? dynamic_cast<Point2DEx*>(point) : static_cast<Point2DEx*>(point);
    if (!extended) {
        return nullptr;
    }
    if (!extended->m_pEx && create) {
        extended->m_pEx = std::make_unique<Ex>();
    }
    return extended->m_pEx.get();
}

} // namespace svgeom
