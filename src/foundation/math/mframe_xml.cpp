/*
 * Saves or loads a frame as its origin and first two axes, working on a copy so that a failed load
 * leaves the frame unchanged.
 */
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/mframe.h"

namespace svgeom {

namespace {

constexpr const char* kOriginName = "O";
constexpr const char* kAxis0Name = "X";
constexpr const char* kAxis1Name = "Y";

} // namespace

bool MFrame::PersistXML(PCExBase& pc)
{
    MFrame value(*this);
    const bool complete = value.m_geometry.origin.PersistXML(pc, kOriginName) &&
                          value.m_geometry.axis[0].PersistXML(pc, kAxis0Name) &&
                          value.m_geometry.axis[1].PersistXML(pc, kAxis1Name);
    if (!pc.IsLoading()) {
        return complete;
    }
    // Init derives axis 2, squares axis 1 to axis 0 and refuses axes that are collinear.
    if (!complete || !value.Init(2, true)) {
        return false;
    }
    m_geometry = value.m_geometry;
    return true;
}

} // namespace svgeom
