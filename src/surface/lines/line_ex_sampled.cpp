/*
 * Copies a sampled line's points into an array in list order, replacing what it held.
 */
#include "svgeom/surface/lines/line_ex_sampled.h"

namespace svgeom {

void LineExSampled::CopyTo(CArray<SMat>& points) const
{
    points.clear();
    points.reserve(static_cast<std::size_t>(GetCount()));
    for (POSITION p = GetHeadPosition(); p;) {
        points.push_back(GetNext(p)->pt());
    }
}

} // namespace svgeom
