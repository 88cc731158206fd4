// The closure test of a solid's mesh: the corners are welded, a mesh too thin to bound anything is
// refused, then every directed edge is matched against its reverse among the edges that leave the
// same lower-numbered point.

#include "svgeom/mesh/mesh_closure.h"

#include "mesh_closure_weld.h"
#include "svgeom/mesh/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace svgeom {

namespace {

using Point = ClosurePoint;

/// The box of the points, or none when a point is not finite.
struct Bounds
{
    Point low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    bool finite = true;
};

Bounds BoundsOf(const std::vector<Point>& points)
{
    Bounds box;
    for (const Point& p : points) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (!std::isfinite(p[axis])) {
                box.finite = false;
                return box;
            }
            box.low[axis] = std::min(box.low[axis], p[axis]);
            box.high[axis] = std::max(box.high[axis], p[axis]);
        }
    }
    return box;
}

/// The distance within which points weld, as the header's constants say; 0 when the points have
/// no extent.
double WeldToleranceOf(const Bounds& box)
{
    double extent = 0.0;
    double magnitude = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        extent = std::max(extent, box.high[axis] - box.low[axis]);
        magnitude = std::max({magnitude, std::abs(box.low[axis]), std::abs(box.high[axis])});
    }
    if (!(extent > 0.0)) {
        return 0.0;
    }
    return std::max(kClosureWeldRatio * extent,
                    kClosureRoundOffUnits * std::numeric_limits<double>::epsilon() * magnitude);
}

/// Whether the triangles enclose no more than half their area times `tolerance`. A closed surface
/// no wider than w in some direction encloses at most w times its shadow on a plane across that
/// direction, and the shadow is at most half the area, as every line through the inside meets the
/// surface twice: so every surface no thicker than the tolerance in some direction, whichever,
/// passes, and so does a shell that thin. Coordinates are taken from the box's centre, so that the
/// volume keeps its digits far from 0.
bool IsNoThickerThan(const ClosureCorners& mesh, const Bounds& box, double tolerance)
{
    const Point centre{0.5 * (box.low[0] + box.high[0]), 0.5 * (box.low[1] + box.high[1]),
                       0.5 * (box.low[2] + box.high[2])};
    double twiceArea = 0.0;
    double sixTimesVolume = 0.0;
    for (std::size_t t = 0; t < mesh.corners.size(); t += 3) {
        const Point& a = mesh.points[mesh.corners[t]];
        const Point& b = mesh.points[mesh.corners[t + 1]];
        const Point& c = mesh.points[mesh.corners[t + 2]];
        const Point u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const Point w{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const Point r{a[0] - centre[0], a[1] - centre[1], a[2] - centre[2]};
        const Point n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        twiceArea += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        sixTimesVolume += r[0] * n[0] + r[1] * n[1] + r[2] * n[2];
    }
    // |V| <= tolerance A / 2, with V = sixTimesVolume / 6 and A = twiceArea / 2.
    return 2.0 * std::abs(sixTimesVolume) <= 3.0 * tolerance * twiceArea;
}

/// Whether two corners of triangle `t` (corners t, t + 1 and t + 2) stand at the very same point.
bool HasCoincidentCorners(const ClosureCorners& mesh, std::size_t t)
{
    const Point& a = mesh.points[mesh.corners[t]];
    const Point& b = mesh.points[mesh.corners[t + 1]];
    const Point& c = mesh.points[mesh.corners[t + 2]];
    return a == b || b == c || c == a;
}

using WeldedTriangle = std::array<std::uint32_t, 3>;

/// The triangles by their welded corners, but for triangles two of whose corners stand at the
/// very same point.
std::vector<WeldedTriangle> WeldedTrianglesOf(const ClosureCorners& mesh, const std::vector<std::uint32_t>& welded)
{
    std::vector<WeldedTriangle> triangles;
    triangles.reserve(mesh.corners.size() / 3);
    for (std::size_t t = 0; t < mesh.corners.size(); t += 3) {
        if (!HasCoincidentCorners(mesh, t)) {
            triangles.push_back({welded[mesh.corners[t]], welded[mesh.corners[t + 1]], welded[mesh.corners[t + 2]]});
        }
    }
    return triangles;
}

/// The edges of the triangles between welded points, filed under their lower point: edge
/// (from, to) is filed as to << 1 | 0 under `from` when from < to, as from << 1 | 1 under `to`
/// otherwise. Bucket v spans [start[v], start[v + 1]) of `entries`.
struct EdgeBuckets
{
    std::vector<std::uint32_t> start;
    std::vector<std::uint64_t> entries;
};

/// Calls `visit(lower, entry)` for every edge of the triangles between two welded points.
template <class Visit>
void ForEachEdge(const std::vector<WeldedTriangle>& triangles, Visit&& visit)
{
    const auto edge = [&visit](std::uint32_t a, std::uint32_t b) {
        if (a < b) {
            visit(a, std::uint64_t{b} << 1);
        } else if (b < a) {
            visit(b, std::uint64_t{a} << 1 | 1U);
        }
    };
    for (const WeldedTriangle& ids : triangles) {
        edge(ids[0], ids[1]);
        edge(ids[1], ids[2]);
        edge(ids[2], ids[0]);
    }
}

/// The edges counting-sorted by their lower point; `points` is one more than the highest number
/// in the triangles.
EdgeBuckets FileEdges(const std::vector<WeldedTriangle>& triangles, std::size_t points)
{
    EdgeBuckets buckets;
    buckets.start.assign(points + 1, 0);
    ForEachEdge(triangles, [&](std::uint32_t lower, std::uint64_t) { ++buckets.start[lower + 1]; });
    for (std::size_t v = 0; v < points; ++v) {
        buckets.start[v + 1] += buckets.start[v];
    }
    buckets.entries.resize(buckets.start[points]);
    std::vector<std::uint32_t> next(buckets.start.begin(), buckets.start.end() - 1);
    ForEachEdge(triangles, [&](std::uint32_t lower, std::uint64_t entry) { buckets.entries[next[lower]++] = entry; });
    return buckets;
}

/// Below this many entries a bucket is sorted by insertion, which beats the general sort there.
constexpr std::ptrdiff_t kInsertionSortEntries = 16;

/// Sorts [first, last) ascending.
void SortBucket(std::uint64_t* first, std::uint64_t* last)
{
    if (last - first >= kInsertionSortEntries) {
        std::sort(first, last);
        return;
    }
    for (std::uint64_t* i = first + 1; i < last; ++i) {
        const std::uint64_t entry = *i;
        std::uint64_t* j = i;
        for (; j != first && entry < j[-1]; --j) {
            *j = j[-1];
        }
        *j = entry;
    }
}

/// The directed edges in one bucket that are not matched by exactly one edge the other way. The
/// bucket is sorted, which brings each edge's uses in either direction together, forward first.
std::size_t CountOpenInBucket(std::uint64_t* first, std::uint64_t* last)
{
    SortBucket(first, last);
    std::size_t open = 0;
    while (first != last) {
        const std::uint64_t point = *first >> 1;
        std::size_t forward = 0;
        std::size_t backward = 0;
        for (; first != last && *first >> 1 == point; ++first) {
            ++(*first & 1 ? backward : forward);
        }
        if (forward != 1 || backward != 1) {
            open += forward + backward;
        }
    }
    return open;
}

} // namespace

std::size_t CountOpenEdges(const Mesh& mesh)
{
    const ClosureCorners corners = CornersOf(mesh);
    if (corners.corners.empty()) {
        return 0;
    }
    const Bounds box = BoundsOf(corners.points);
    if (!box.finite) {
        return corners.corners.size();
    }
    const double tolerance = WeldToleranceOf(box);
    // Its two sides would weld onto each other and no edge would be open: such a mesh bounds
    // nothing.
    if (!(tolerance > 0.0) || IsNoThickerThan(corners, box, tolerance)) {
        return corners.corners.size();
    }
    const std::vector<std::uint32_t> welded = WeldClosurePoints(corners.points, box.low, tolerance);
    const std::size_t points = welded.empty() ? 0 : *std::max_element(welded.begin(), welded.end()) + std::size_t{1};
    EdgeBuckets buckets = FileEdges(WeldedTrianglesOf(corners, welded), points);
    std::size_t open = 0;
    for (std::size_t v = 0; v < points; ++v) {
        open +=
            CountOpenInBucket(buckets.entries.data() + buckets.start[v], buckets.entries.data() + buckets.start[v + 1]);
    }
    return open;
}

} // namespace svgeom
