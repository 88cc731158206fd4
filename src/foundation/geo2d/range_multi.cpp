/*
 * Resizes the list of ranges, taking a negative size as zero.
 */
#include "svgeom/foundation/geo2d/range_multi.h"

namespace svgeom {

void RangeMulti::SetSize(int n)
{
    m_ranges.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
}

} // namespace svgeom
