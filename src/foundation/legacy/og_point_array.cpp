/*
 * Keeps points and their colors in two lists resized together, so one index serves both. Colors
 * are read and written with a range check.
 */
#include "svgeom/foundation/legacy/og_point_array.h"

namespace svgeom::OG {

void PointArrayGeometry::SetPointCount(int count)
{
    // A negative count means 0; cast directly, -1 would become a huge size.
    const auto size = static_cast<std::size_t>(count < 0 ? 0 : count);
    m_points.resize(size);
    m_colors.resize(size);
}

Color PointArrayGeometry::GetPointColor(int index) const
{
    return index >= 0 && index < static_cast<int>(m_colors.size()) ? m_colors[index] : Color{};
}

void PointArrayGeometry::SetPointColor(int index, const Color& color)
{
    if (index >= 0 && index < static_cast<int>(m_colors.size())) {
        m_colors[index] = color;
    }
}

} // namespace svgeom::OG
