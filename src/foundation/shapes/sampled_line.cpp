#include "svgeom/foundation/shapes/sampled_line.h"

#include <algorithm>

namespace svgeom {

void SampledLine::SetPointCount(int count)
{
    m_points.resize(static_cast<std::size_t>(std::max(0, count)));
}

void SampledLine::SetPoint(int i, const SMat& p)
{
    if (i >= 0 && i < GetPointCount()) {
        m_points[static_cast<std::size_t>(i)] = p;
    }
}

} // namespace svgeom
