#pragma once
/// The corners of a mesh for its closure test: its distinct vertices, and their welding, by which
/// points closer than a tolerance are one.

#include <array>
#include <cstdint>
#include <vector>

namespace svgeom {

class Mesh;

using ClosurePoint = std::array<double, 3>;

/// The triangles of a mesh by the places of their corners among its distinct vertices.
struct ClosureCorners
{
    /// The position of each distinct vertex object, in the order the triangles first use them.
    std::vector<ClosurePoint> points;
    /// For every corner, three to a triangle in list order, its vertex's place in `points`.
    std::vector<std::uint32_t> corners;
};

/// The corners of `mesh`'s triangles.
ClosureCorners CornersOf(const Mesh& mesh);

/// A number for every point of `points`, equal for points that weld: each point is welded onto
/// the first point before it that lies within `tolerance`, else gets the next number. `origin` is a
/// point near the points (their low corner), from which the welding grid counts. The points must
/// be finite and `tolerance` positive.
std::vector<std::uint32_t> WeldClosurePoints(const std::vector<ClosurePoint>& points, const ClosurePoint& origin,
                                             double tolerance);

} // namespace svgeom
