#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/surface/mesh_edge_2d.h"

#include <algorithm>

namespace svgeom {

// Whether a step keeps the front simple: its triangles face the region and neither cover a front
// point nor cross a front segment.

namespace {

/// Distances below this fraction of the triangle's longest side count as touching.
constexpr double kRelativeTouch = 1e-9;

/// The signed distance of q from the line through a and b, positive on its left.
double SideDist(const C2DPoint& a, const C2DPoint& b, const C2DPoint& q)
{
    const C2DPoint ab = b - a;
    return ab.CrossProd(q - a) / ab.Norm();
}

/// The segments a-b and c-d cross at a point inside both.
bool Cross(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c, const C2DPoint& d)
{
    const C2DPoint ab = b - a;
    const C2DPoint cd = d - c;
    const double sc = ab.CrossProd(c - a);
    const double sd = ab.CrossProd(d - a);
    const double sa = cd.CrossProd(a - c);
    const double sb = cd.CrossProd(b - c);
    return ((sc > 0.0 && sd < 0.0) || (sc < 0.0 && sd > 0.0)) && ((sa > 0.0 && sb < 0.0) || (sa < 0.0 && sb > 0.0));
}

} // namespace

bool MeshEdge2D::IsFreeTriangle(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c) const
{
    const C2DPoint* corners[] = {&a, &b, &c};
    const double longest = std::max({a.Dist(b), b.Dist(c), c.Dist(a)});
    const double touch = kRelativeTouch * longest;
    const double sign = RegionSign();
    if (longest <= 0.0 || sign * SideDist(a, b, c) <= touch) {
        return false;
    }
    const auto isCorner = [&corners](const C2DPoint* p) { return std::ranges::find(corners, p) != std::end(corners); };
    for (POSITION pos = GetHeadPosition(); pos != nullptr; GetNext(pos)) {
        const C2DPoint* q = GetAt(pos);
        const C2DPoint* next = GetAt(NextPos(pos));
        if (!isCorner(q) && sign * SideDist(a, b, *q) > -touch && sign * SideDist(b, c, *q) > -touch &&
            sign * SideDist(c, a, *q) > -touch) {
            return false;
        }
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            const C2DPoint* e0 = corners[k];
            const C2DPoint* e1 = corners[(k + 1) % Triangle2D::kCorners];
            if (q != e0 && q != e1 && next != e0 && next != e1 && Cross(*e0, *e1, *q, *next)) {
                return false;
            }
        }
    }
    return true;
}

bool MeshEdge2D::CanAddTriangle(POSITION pos) const
{
    MeshEdgePoint2D* P = nullptr;
    MeshEdgePoint2D* R = nullptr;
    MeshEdgePoint2D* N = nullptr;
    GetTrio(pos, P, R, N);
    return IsFreeTriangle(*P, *N, *R);
}

} // namespace svgeom
