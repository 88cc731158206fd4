#pragma once
/// `SVPolygon`, a closed polygon of the plane by its corners in order.

#include "c2d_point.h"
#include "range_r12d.h"

#include <vector>

namespace svgeom {

class OW;

class SVPolygon
{
public:
    /// No corners.
    SVPolygon() = default;

    void Add(const C2DPoint& corner) { m_corners.push_back(corner); }
    void Clear() { m_corners.clear(); }
    bool IsEmpty() const { return m_corners.empty(); }
    int GetCount() const { return static_cast<int>(m_corners.size()); }
    const C2DPoint& GetAt(int i) const { return m_corners[static_cast<std::size_t>(i)]; }
    /// Replaces the corners by the convex hull of `points`, counter-clockwise, without repeated or
    /// collinear corners.
    void SetConvexHull(std::vector<C2DPoint> points);
    /// The smallest rectangle that holds every corner; empty for no corners.
    RangeR12D GetBoundingRectangle() const;

    /// A quick test whether the shape that `other` names may meet the polygon: it never misses a
    /// real meeting but may report one that is not. Serves rectangles (kind 18, a `RangeR12D`),
    /// met when the polygon's bounding rectangle meets them, borders included; false for an empty
    /// polygon, a null object or any other kind.
    bool IsIntersectionEstim(const OW& other) const;

private:
    std::vector<C2DPoint> m_corners;
};

} // namespace svgeom
