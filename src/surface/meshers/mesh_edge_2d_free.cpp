#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/surface/meshers/mesh_edge_2d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace svgeom {

// Whether a step keeps the front simple: its triangles face the region and neither cover a front
// point nor cross a front segment. The test runs on plain coordinates; during a run the point grid
// gives the segments near the triangle, so that a step does not visit the whole front.

namespace {

/// Distances below this fraction of the triangle's longest side count as touching.
constexpr double kRelativeTouch = 1e-9;
/// The relative slack by which a grid query reaches beyond the longest segment, so that rounding
/// never leaves out a segment that the box test would keep.
constexpr double kReachSlack = 1e-9;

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
    // Whether the front segment from start to next keeps the triangle from being built.
    const auto blocks = [&](const C2DPoint* start, const C2DPoint* next) {
        const Vec q = At(*start);
        const Vec r = At(*next);
        if (box.Misses(q, r)) {
            return false;
        }
        if (!isCorner(start) && covers(q)) {
            return true;
        }
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            const C2DPoint* e0 = corners[k];
            const C2DPoint* e1 = corners[(k + 1) % Triangle2D::kCorners];
            if (start != e0 && start != e1 && next != e0 && next != e1 &&
                SegmentsCross(v[k], v[(k + 1) % Triangle2D::kCorners], q, r)) {
                return true;
            }
        }
        return false;
    };
    // A box that is not finite meets every segment, which only the walk below visits.
    if (m_grid.IsInUse() && std::isfinite(box.x0 + box.y0 + box.x1 + box.y1)) {
        // A segment that meets the box starts no farther from it than the segment is long.
        const double magnitude = std::max({std::abs(box.x0), std::abs(box.y0), std::abs(box.x1), std::abs(box.y1)});
        const double reach = m_grid.GetLongestSegment() * (1.0 + kReachSlack) + kReachSlack * magnitude;
        return m_grid.VisitNear(box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach,
                                [&](POSITION pos) { return !blocks(GetAt(pos), GetAt(NextPos(pos))); });
    }
    // Each front segment (p, next), the closing one from the tail to the head last.
    const C2DPoint* p = GetTail();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const C2DPoint* next = GetNext(pos);
        const C2DPoint* start = p;
        p = next;
        if (blocks(start, next)) {
            return false;
        }
    }
    return true;
}

void MeshEdge2D::BuildGrid()
{
    Range2D range;
    GetRange(range);
    m_grid.Reset(range.GetRange(0).GetMin(), range.GetRange(1).GetMin(), range.GetRange(0).GetMax(),
                 range.GetRange(1).GetMax(), m_dSampling, static_cast<int>(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos != nullptr; GetNext(pos)) {
        GridAdd(pos);
    }
}

void MeshEdge2D::GridAdd(POSITION pos)
{
    if (!m_grid.IsInUse()) {
        return;
    }
    const MeshEdgePoint2D* point = GetAt(pos);
    if (!std::isfinite(point->X()) || !std::isfinite(point->Y())) {
        // Such a point has no cell: every step visits the whole front again.
        m_grid.Clear();
        return;
    }
    m_grid.Add(pos, point->X(), point->Y());
    m_grid.NoteSegment(GetAt(PrevPos(pos))->Dist(*point));
    m_grid.NoteSegment(point->Dist(*GetAt(NextPos(pos))));
}

void MeshEdge2D::GridRemove(POSITION pos)
{
    if (!m_grid.IsInUse()) {
        return;
    }
    const MeshEdgePoint2D* point = GetAt(pos);
    m_grid.Remove(pos, point->X(), point->Y());
    m_grid.NoteSegment(GetAt(PrevPos(pos))->Dist(*GetAt(NextPos(pos))));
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
