// The closure test of a solid's mesh: the distinct vertices are welded on a grid, then every
// directed edge is matched against its reverse in a sorted list.

#include "svgeom/mesh/mesh_closure.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

using Point = std::array<double, 3>;

Point PointOf(const Vertex* v)
{
    const SMat& p = v->GetPoint();
    return {p[0], p[1], p[2]};
}

/// The corners of the triangles, three to a triangle, in list order.
std::vector<const Vertex*> CornersOf(const Mesh& mesh)
{
    std::vector<const Vertex*> corners;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            corners.push_back(s->GetVtx(i));
        }
    }
    return corners;
}

/// Welds points closer than the weld tolerance. Points are filed in grid cells `kCellPerWeld`
/// times the tolerance wide; a point looks into a neighbouring cell only on an axis where it lies
/// within the tolerance of that cell's border, so that almost every point looks into one cell.
class Welder
{
public:
    /// Grid cells count from `origin`, so that they stay small numbers far from 0.
    Welder(const Point& origin, double tolerance, std::size_t expected)
        : m_origin(origin), m_dTolerance(tolerance), m_dCell(kCellPerWeld * tolerance)
    {
        m_grid.reserve(expected);
        m_points.reserve(expected);
        m_next.reserve(expected);
    }

    std::uint32_t Weld(const Point& p)
    {
        std::array<std::int64_t, 3> home{};
        std::array<std::int64_t, 3> low{};
        std::array<std::int64_t, 3> high{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double u = (p[axis] - m_origin[axis]) / m_dCell;
            home[axis] = static_cast<std::int64_t>(std::floor(u));
            const double within = u - static_cast<double>(home[axis]);
            low[axis] = within * kCellPerWeld <= 1.0 ? home[axis] - 1 : home[axis];
            high[axis] = (1.0 - within) * kCellPerWeld <= 1.0 ? home[axis] + 1 : home[axis];
        }
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    if (const std::uint32_t id = Find({x, y, z}, p); id != kNone) {
                        return id;
                    }
                }
            }
        }
        const auto id = static_cast<std::uint32_t>(m_points.size());
        m_points.push_back(p);
        const auto [at, added] = m_grid.try_emplace(Key(home), id);
        m_next.push_back(added ? kNone : at->second);
        at->second = id;
        return id;
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr double kCellPerWeld = 64.0;

    /// The first point filed in `cell` within the tolerance of p, else `kNone`.
    std::uint32_t Find(const std::array<std::int64_t, 3>& cell, const Point& p) const
    {
        const auto found = m_grid.find(Key(cell));
        for (std::uint32_t id = found == m_grid.end() ? kNone : found->second; id != kNone; id = m_next[id]) {
            const Point& q = m_points[id];
            if (std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]) <= m_dTolerance) {
                return id;
            }
        }
        return kNone;
    }

    /// One 64-bit key of a cell; cells that fold onto one key only share a chain, and the
    /// distance still decides.
    static std::uint64_t Key(const std::array<std::int64_t, 3>& cell)
    {
        constexpr std::uint64_t kSpan = std::uint64_t{1} << 21;
        std::uint64_t key = 0;
        for (const std::int64_t c : cell) {
            key = key * kSpan + static_cast<std::uint64_t>(c + 1) % kSpan;
        }
        return key;
    }

    Point m_origin;
    double m_dTolerance;
    double m_dCell;
    std::vector<Point> m_points;
    /// The point filed before each point in its cell, or `kNone`.
    std::vector<std::uint32_t> m_next;
    /// The last point filed in each cell.
    std::unordered_map<std::uint64_t, std::uint32_t> m_grid;
};

/// A number for every corner, equal for corners that weld; empty when a corner is not finite or
/// the corners have no extent, or none beyond the weld in one direction.
std::vector<std::uint32_t> WeldCorners(const std::vector<const Vertex*>& corners)
{
    // Each vertex object is welded once; its corners share its number. Corners sorted by their
    // vertex bring each vertex's corners together.
    std::vector<std::pair<const Vertex*, std::uint32_t>> byVertex(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        byVertex[i] = {corners[i], static_cast<std::uint32_t>(i)};
    }
    std::sort(byVertex.begin(), byVertex.end());
    Point low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Vertex* v : corners) {
        const Point p = PointOf(v);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (!std::isfinite(p[axis])) {
                return {};
            }
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    if (!(extent > 0.0)) {
        return {};
    }
    double magnitude = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        magnitude = std::max({magnitude, std::abs(low[axis]), std::abs(high[axis])});
    }
    const double tolerance = std::max(kClosureWeldRatio * extent,
                                      kClosureRoundOffUnits * std::numeric_limits<double>::epsilon() * magnitude);
    // Flatter than the weld in one direction, its two sides weld onto each other and no edge
    // would be open: such a mesh bounds nothing.
    const double thinnest = std::min({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    if (!(thinnest > tolerance)) {
        return {};
    }
    Welder welder(low, tolerance, corners.size() / 2);
    std::vector<std::uint32_t> out(corners.size());
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < byVertex.size(); ++i) {
        if (i == 0 || byVertex[i].first != byVertex[i - 1].first) {
            id = welder.Weld(PointOf(byVertex[i].first));
        }
        out[byVertex[i].second] = id;
    }
    return out;
}

/// Whether two corners of triangle `t` (corners t, t + 1 and t + 2) stand at the very same point.
bool HasCoincidentCorners(const std::vector<const Vertex*>& corners, std::size_t t)
{
    const Point a = PointOf(corners[t]);
    const Point b = PointOf(corners[t + 1]);
    const Point c = PointOf(corners[t + 2]);
    return a == b || b == c || c == a;
}

} // namespace

std::size_t CountOpenEdges(const Mesh& mesh)
{
    const std::vector<const Vertex*> corners = CornersOf(mesh);
    if (corners.empty()) {
        return 0;
    }
    const std::vector<std::uint32_t> ids = WeldCorners(corners);
    if (ids.empty()) {
        return corners.size();
    }
    // Directed edges as (from << 32 | to), and the same edges reversed, both sorted: one walk
    // along both counts, for every edge, how often it and its reverse are used.
    std::vector<std::uint64_t> edges;
    edges.reserve(ids.size());
    for (std::size_t t = 0; t < ids.size(); t += 3) {
        if (HasCoincidentCorners(corners, t)) {
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint64_t a = ids[t + i];
            const std::uint64_t b = ids[t + (i + 1) % 3];
            if (a != b) {
                edges.push_back(a << 32 | b);
            }
        }
    }
    std::vector<std::uint64_t> reversed(edges.size());
    std::transform(edges.begin(), edges.end(), reversed.begin(), [](std::uint64_t e) { return e << 32 | e >> 32; });
    std::sort(edges.begin(), edges.end());
    std::sort(reversed.begin(), reversed.end());
    std::size_t open = 0;
    std::size_t r = 0;
    for (std::size_t i = 0; i < edges.size();) {
        const std::uint64_t e = edges[i];
        std::size_t count = 1;
        while (i + count < edges.size() && edges[i + count] == e) {
            ++count;
        }
        while (r < reversed.size() && reversed[r] < e) {
            ++r;
        }
        std::size_t back = 0;
        while (r + back < reversed.size() && reversed[r + back] == e) {
            ++back;
        }
        if (count != 1 || back != 1) {
            open += count;
        }
        i += count;
    }
    return open;
}

} // namespace svgeom
