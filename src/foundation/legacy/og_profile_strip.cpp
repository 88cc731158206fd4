/*
 * Owns the points and elements of a strip and hands out plain pointers, which stay valid until
 * ClearAll. A map beside the point list lets IndexOf answer without a search through it.
 */
#include "svgeom/foundation/legacy/og_profile_strip.h"

namespace svgeom::OG {

void StripBase::ClearAll()
{
    m_elements.clear();
    m_pointIndex.clear();
    m_points.clear();
}

PrPoint* StripBase::AddPoint(std::unique_ptr<PrPoint> point)
{
    if (!point) {
        return nullptr;
    }
    // The key must be taken before the move, which leaves the pointer null.
    m_pointIndex.emplace(point.get(), GetPointCount());
    m_points.push_back(std::move(point));
    return m_points.back().get();
}

PrLine* StripBase::AddElement(std::unique_ptr<PrLine> element)
{
    if (!element) {
        return nullptr;
    }
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

int StripBase::IndexOf(const PrPoint* point) const
{
    const auto found = m_pointIndex.find(point);
    return found == m_pointIndex.end() ? -1 : found->second;
}

} // namespace svgeom::OG
