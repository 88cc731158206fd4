/*
 * Tests membership in a range whose ends can each be closed or open.
 */
#include "svgeom/foundation/base/ranges/ranges_ex.h"

namespace svgeom {

void RangeEx::SetClosed(bool bMinClosed, bool bMaxClosed)
{
    m_bMinClosed = bMinClosed;
    m_bMaxClosed = bMaxClosed;
}

bool RangeEx::In(const RangeEx& range, double x, double tol)
{
    if (range.IsEmpty()) {
        return false;
    }
    // The tolerance widens a closed end and narrows an open one: with minimum 0 and tolerance 0.1,
    // closed admits -0.05 and open refuses 0.05.
    const bool aboveMin = range.m_bMinClosed ? x >= range.m_dMin - tol : x > range.m_dMin + tol;
    const bool belowMax = range.m_bMaxClosed ? x <= range.m_dMax + tol : x < range.m_dMax - tol;
    return aboveMin && belowMax;
}

} // namespace svgeom
