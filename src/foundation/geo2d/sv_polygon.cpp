/*
 * Builds a convex polygon from loose points and estimates whether it meets a rectangle. The hull
 * is made of two chains over the sorted points, left to right and back, which gives its corners
 * counterclockwise. The intersection test compares bounding rectangles only, so it can say yes
 * where the shapes themselves stay apart.
 */
#include "svgeom/foundation/geo2d/sv_polygon.h"

#include "svgeom/foundation/base/ow.h"

#include <algorithm>

namespace svgeom {

namespace {

/// Twice the signed area of (a, b, c): positive for a left turn.
double Turn(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c)
{
    return (b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X());
}

bool Before(const C2DPoint& a, const C2DPoint& b)
{
    return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y());
}

/// One chain of the monotone hull: the points kept while turning left.
void AddChain(std::vector<C2DPoint>& hull, std::size_t floor, const C2DPoint& p)
{
    // Zero turns are dropped too, so a point in the middle of a straight edge does not become a
    // corner.
    while (hull.size() >= floor + 2 && Turn(hull[hull.size() - 2], hull.back(), p) <= 0.0) {
        hull.pop_back();
    }
    hull.push_back(p);
}

bool Overlap(const RangeR1& a, const RangeR1& b)
{
    return a.GetMin() <= b.GetMax() && b.GetMin() <= a.GetMax();
}

} // namespace

void SVPolygon::SetConvexHull(std::vector<C2DPoint> points)
{
    std::sort(points.begin(), points.end(), Before);
    points.erase(std::unique(points.begin(), points.end(),
                             [](const C2DPoint& a, const C2DPoint& b) { return a.X() == b.X() && a.Y() == b.Y(); }),
                 points.end());
    m_corners.clear();
    // With fewer than three distinct points there is no hull to build, and the points themselves
    // become the corners.
    if (points.size() < 3) {
        m_corners = points;
        return;
    }
    for (const C2DPoint& p : points) {
        AddChain(m_corners, 0, p);
    }
    // The way back may remove only its own points, so its floor is the last point of the first
    // chain.
    const std::size_t lower = m_corners.size() - 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        AddChain(m_corners, lower, *it);
    }
    // The second chain ends at the starting point, which is already the first corner.
    m_corners.pop_back();
}

RangeR12D SVPolygon::GetBoundingRectangle() const
{
    RangeR12D rectangle;
    for (const C2DPoint& corner : m_corners) {
        rectangle.Include(corner.X(), corner.Y());
    }
    return rectangle;
}

bool SVPolygon::IsIntersectionEstim(const OW& other) const
{
    if (IsEmpty() || !other.GetObject() || other.GetType() != OW::eTypeRectangle) {
        return false;
    }
    const auto& rect = *static_cast<const RangeR12D*>(other.GetObject());
    const RangeR12D bounds = GetBoundingRectangle();
    return !rect.IsEmpty() && Overlap(bounds.GetRange(0), rect.GetRange(0)) &&
           Overlap(bounds.GetRange(1), rect.GetRange(1));
}

} // namespace svgeom
