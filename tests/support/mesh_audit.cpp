/*
 * Measures a triangle soup with no topology of its own: corners are welded into numbered vertices,
 * and edges are then matched by those numbers. One pass over the triangles sums area and volume,
 * welds the corners and records each side in its direction of travel. Closure, boundary edges and
 * the Euler number are derived afterwards, since they need every side to be known. Flatness is
 * worked out separately from the raw corners.
 */
#include "mesh_audit.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace svgeom::test {
namespace {

using Cell = std::tuple<long long, long long, long long>;

/// Welds positions on a grid of the tolerance, looking into neighbouring cells so that two points
/// on either side of a cell wall still weld.
class Welder
{
public:
    explicit Welder(double tolerance) : m_tolerance(tolerance) {}

    // Returns the first stored point within the tolerance, not the nearest, and stored points
    // never move. The result therefore depends on input order: with tolerance 1, x = 0, 0.8, 1.6
    // gives indices 0, 0, 1, because 1.6 is compared with 0 and not with 0.8.
    std::size_t Index(const Point& p)
    {
        const Cell cell = CellOf(p);
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                for (long long dz = -1; dz <= 1; ++dz) {
                    const Cell near{std::get<0>(cell) + dx, std::get<1>(cell) + dy, std::get<2>(cell) + dz};
                    const auto found = m_cells.find(near);
                    if (found == m_cells.end()) {
                        continue;
                    }
                    for (std::size_t index : found->second) {
                        if (Distance(m_points[index], p) <= m_tolerance) {
                            return index;
                        }
                    }
                }
            }
        }
        m_points.push_back(p);
        m_cells[cell].push_back(m_points.size() - 1);
        return m_points.size() - 1;
    }
    std::size_t Count() const { return m_points.size(); }

private:
    static double Distance(const Point& a, const Point& b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    Cell CellOf(const Point& p) const
    {
        // Cells are twice the tolerance wide, so a match lies at most one cell away on each axis.
        // A zero tolerance still needs a nonzero divisor; then only equal positions weld.
        const double size = m_tolerance > 0 ? 2 * m_tolerance : 1e-12;
        return {static_cast<long long>(std::floor(p[0] / size)), static_cast<long long>(std::floor(p[1] / size)),
                static_cast<long long>(std::floor(p[2] / size))};
    }

    double m_tolerance;
    std::vector<Point> m_points;
    std::map<Cell, std::vector<std::size_t>> m_cells;
};

Point Sub(const Point& a, const Point& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Point Cross(const Point& a, const Point& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Point& a, const Point& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// Whether the triangles enclose no more than half their area times `tolerance`. The volume is
/// taken from the first corner, so that it keeps its digits far from the origin.
bool IsFlat(const std::vector<TriangleCorners>& triangles, double tolerance)
{
    // Without this, no triangles would give 0 <= 0 and count as flat.
    if (triangles.empty()) {
        return false;
    }
    const Point& origin = triangles.front()[0];
    double area = 0;
    double volume = 0;
    for (const TriangleCorners& t : triangles) {
        const Point normal = Cross(Sub(t[1], t[0]), Sub(t[2], t[0]));
        area += 0.5 * std::sqrt(Dot(normal, normal));
        volume += Dot(Sub(t[0], origin), normal) / 6.0;
    }
    // A slab of face area A and thickness t has volume A·t and area near 2A, hence the half. With
    // A = 100, t = 1e-10 and tolerance 1e-9, 1e-8 is below 1e-7, so it is flat.
    return std::abs(volume) <= 0.5 * tolerance * area;
}

} // namespace

MeshAudit Audit(const std::vector<TriangleCorners>& triangles, double weldTolerance)
{
    MeshAudit audit;
    audit.triangles = triangles.size();
    Welder welder(weldTolerance);
    std::map<std::pair<std::size_t, std::size_t>, int> directed;
    std::set<std::pair<std::size_t, std::size_t>> undirected;

    for (const TriangleCorners& t : triangles) {
        const Point normal = Cross(Sub(t[1], t[0]), Sub(t[2], t[0]));
        const double area = 0.5 * std::sqrt(Dot(normal, normal));
        audit.area += area;
        // Measured from the coordinate origin, so for an open surface the sum changes with its
        // position.
        audit.signedVolume += Dot(t[0], Cross(t[1], t[2])) / 6.0;
        const std::size_t index[3] = {welder.Index(t[0]), welder.Index(t[1]), welder.Index(t[2])};
        const bool collapsed = index[0] == index[1] || index[1] == index[2] || index[2] == index[0];
        if (collapsed || area < kDegenerateArea) {
            ++audit.degenerate;
        }
        // A collapsed triangle adds no edges, but it still counts in the triangle total and so in
        // the Euler number. A thin one with three distinct vertices keeps its edges, or its
        // neighbours would seem open.
        if (collapsed) {
            continue;
        }
        for (int side = 0; side < 3; ++side) {
            const std::size_t a = index[side];
            const std::size_t b = index[(side + 1) % 3];
            ++directed[{a, b}];
            undirected.insert({std::min(a, b), std::max(a, b)});
        }
    }

    audit.vertices = welder.Count();
    audit.edges = undirected.size();
    audit.flat = IsFlat(triangles, weldTolerance);
    audit.closed = !triangles.empty() && !audit.flat;
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        const int reverseCount = reverse == directed.end() ? 0 : reverse->second;
        // A side used twice in one direction also breaks closure, as where two solids share an
        // edge.
        if (count != 1 || reverseCount != 1) {
            audit.closed = false;
        }
        if (reverseCount == 0) {
            ++audit.boundaryEdges;
        }
    }
    // The casts come first because the unsigned difference could wrap. A welded cube gives 8 - 18
    // + 12 = 2.
    audit.euler = static_cast<int>(audit.vertices) - static_cast<int>(audit.edges) + static_cast<int>(audit.triangles);
    return audit;
}

} // namespace svgeom::test
