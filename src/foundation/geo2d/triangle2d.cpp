/*
 * Works on a triangle through pointers to its three corners, so moving a corner point changes it
 * for everyone who shares it. Operations that need coordinates first check that the corners are
 * present.
 */
#include "svgeom/foundation/geo2d/triangle2d.h"

#include <cmath>
#include <numbers>

namespace svgeom {

double Triangle2D::GetSignedArea() const
{
    if (!HasCorners()) {
        return 0;
    }
    const C2DPoint a = m_pCorners[0]->GetCartesian();
    const C2DPoint b = m_pCorners[1]->GetCartesian();
    const C2DPoint c = m_pCorners[2]->GetCartesian();
    return (b - a).CrossProd(c - a) / 2;
}

void Triangle2D::SwapOrientation()
{
    // Exchanging two corners reverses the sign of the area, while corner 0 keeps its place.
    std::swap(m_pCorners[1], m_pCorners[2]);
}

void Triangle2D::ListVertices(CTypedPtrList<CObList, C2DPoint*>& list, CMapPtrToWord* map) const
{
    for (C2DPoint* corner : m_pCorners) {
        if (!corner) {
            continue;
        }
        if (map) {
            // With a map, a corner it already contains is skipped without searching the list, so
            // one map can serve several triangles.
            if (map->try_emplace(corner, WORD{0}).second) {
                list.AddTail(corner);
            }
        } else if (!list.Find(corner)) {
            list.AddTail(corner);
        }
    }
}

bool Triangle2D::SolveSideAngles(double side0, double angle0, double angle1)
{
    const double apex = std::numbers::pi - angle0 - angle1;
    // The negated comparisons also reject NaN, and angles that add up to pi or more leave no apex.
    if (!HasCorners() || !(side0 > 0) || !(angle0 > 0) || !(angle1 > 0) || !(apex > 0)) {
        return false;
    }
    // The law of sines gives side 2, from corner 0 to corner 2, opposite corner 1.
    const double side2 = side0 * std::sin(angle1) / std::sin(apex);
    m_pCorners[0]->SetAuto(0, 0, false);
    m_pCorners[1]->SetAuto(side0, 0, false);
    m_pCorners[2]->SetAuto(side2 * std::cos(angle0), side2 * std::sin(angle0), false);
    return true;
}

std::unique_ptr<Triangle2D> Triangle2D::DivideSide(int k, double t, bool first, C2DPoint* at)
{
    if (!HasCorners()) {
        return nullptr;
    }
    C2DPoint* point = at;
    if (!point) {
        const C2DPoint from = GetCorner(k)->GetCartesian();
        const C2DPoint to = GetCorner(k + 1)->GetCartesian();
        point = new C2DPoint(from + (to - from) * t);
    }
    // Copied before this triangle changes. For k = 0 with first set, this one becomes 0, P, 2 and
    // the returned one P, 1, 2, where P is the dividing point.
    auto divided = std::make_unique<Triangle2D>(*this);
    if (first) {
        SetCorner(k + 1, point);
        divided->SetCorner(k, point);
    } else {
        SetCorner(k, point);
        divided->SetCorner(k + 1, point);
    }
    return divided;
}

} // namespace svgeom
