#pragma once
/// The legacy profile strip: its points in order and its lines and arcs, each between two of them.
/// A closed strip has as many lines as points.
#include "og_profile_elements.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace svgeom::OG {

class StripBase
{
public:
    StripBase() = default;
    virtual ~StripBase() = default;
    StripBase(const StripBase&) = delete;
    StripBase& operator=(const StripBase&) = delete;

    /// Deletes every point and element.
    void ClearAll();
    /// Adopts `point`; answers it (null is ignored).
    PrPoint* AddPoint(std::unique_ptr<PrPoint> point);
    /// Adopts `element`; answers it (null is ignored).
    PrLine* AddElement(std::unique_ptr<PrLine> element);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    PrPoint* GetPoint(int index) const { return m_points[static_cast<std::size_t>(index)].get(); }
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    PrLine* GetElement(int index) const { return m_elements[static_cast<std::size_t>(index)].get(); }
    /// The index of a point of this strip, through the index map; -1 for any other.
    int IndexOf(const PrPoint* point) const;

private:
    std::vector<std::unique_ptr<PrPoint>> m_points;
    std::vector<std::unique_ptr<PrLine>> m_elements;
    std::unordered_map<const PrPoint*, int> m_pointIndex;
};

class PrLineStrip : public StripBase
{};

} // namespace svgeom::OG
