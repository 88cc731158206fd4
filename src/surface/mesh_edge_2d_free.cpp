#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/surface/mesh_edge_2d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace svgeom {

// Whether a step keeps the front simple: its triangles face the region and neither cover a front
// point nor cross a front segment. The test runs on plain coordinates, since it visits the whole
// front for every step.

namespace {

/// Distances below this fraction of the triangle's longest side count as touching.
constexpr double kRelativeTouch = 1e-9;

struct Vec
{
    double x;
    double y;
};

Vec At(const C2DPoint& p)
{
    return {p.X(), p.Y()};
}

/// Twice the signed area of (o, a, b): positive when b lies left of the ray from o through a.
double Cross(Vec o, Vec a, Vec b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double Dist(Vec a, Vec b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool Opposite(double p, double q)
{
    return (p > 0.0 && q < 0.0) || (p < 0.0 && q > 0.0);
}

/// The segments a-b and c-d cross at a point inside both.
bool SegmentsCross(Vec a, Vec b, Vec c, Vec d)
{
    return Opposite(Cross(a, b, c), Cross(a, b, d)) && Opposite(Cross(c, d, a), Cross(c, d, b));
}

struct Box
{
    double x0, y0, x1, y1;

    bool Misses(Vec p, Vec q) const
    {
        return std::max(p.x, q.x) < x0 || std::min(p.x, q.x) > x1 || std::max(p.y, q.y) < y0 || std::min(p.y, q.y) > y1;
    }
};

} // namespace

bool MeshEdge2D::IsFreeTriangle(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c) const
{
    const std::array<const C2DPoint*, Triangle2D::kCorners> corners{&a, &b, &c};
    const std::array<Vec, Triangle2D::kCorners> v{At(a), At(b), At(c)};
    std::array<double, Triangle2D::kCorners> length{};
    for (int k = 0; k < Triangle2D::kCorners; ++k) {
        length[k] = Dist(v[k], v[(k + 1) % Triangle2D::kCorners]);
    }
    const double longest = std::max({length[0], length[1], length[2]});
    const double touch = kRelativeTouch * longest;
    const double sign = RegionSign();
    if (!(longest > 0.0) || sign * Cross(v[0], v[1], v[2]) <= touch * length[0]) {
        return false;
    }
    const Box box{std::min({v[0].x, v[1].x, v[2].x}) - touch, std::min({v[0].y, v[1].y, v[2].y}) - touch,
                  std::max({v[0].x, v[1].x, v[2].x}) + touch, std::max({v[0].y, v[1].y, v[2].y}) + touch};
    const auto isCorner = [&corners](const C2DPoint* p) { return std::ranges::find(corners, p) != corners.end(); };
    const auto covers = [&](Vec q) {
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            if (sign * Cross(v[k], v[(k + 1) % Triangle2D::kCorners], q) <= -touch * length[k]) {
                return false;
            }
        }
        return true;
    };
    // Each front segment (p, next), the closing one from the tail to the head last.
    const C2DPoint* p = GetTail();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const C2DPoint* next = GetNext(pos);
        const Vec q = At(*p);
        const Vec r = At(*next);
        const C2DPoint* start = p;
        p = next;
        if (box.Misses(q, r)) {
            continue;
        }
        if (!isCorner(start) && covers(q)) {
            return false;
        }
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            const C2DPoint* e0 = corners[k];
            const C2DPoint* e1 = corners[(k + 1) % Triangle2D::kCorners];
            if (start != e0 && start != e1 && next != e0 && next != e1 &&
                SegmentsCross(v[k], v[(k + 1) % Triangle2D::kCorners], q, r)) {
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
