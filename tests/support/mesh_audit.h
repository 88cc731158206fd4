#pragma once
/// The mesh checks that tests share. Built from plain triangle corners with arithmetic of its own,
/// so that it checks the library rather than repeating it.

#include <array>
#include <cstddef>
#include <vector>

namespace svgeom::test {

using Point = std::array<double, 3>;
using TriangleCorners = std::array<Point, 3>;

/// A triangle whose area is below this counts as degenerate.
inline constexpr double kDegenerateArea = 1e-14;

struct MeshAudit
{
    std::size_t triangles = 0;
    std::size_t vertices = 0;   ///< distinct positions after welding
    std::size_t edges = 0;      ///< undirected edges after welding
    bool closed = false;        ///< every directed edge has exactly one reverse, and not `flat`
    int euler = 0;              ///< V - E + F
    double area = 0;            ///< unsigned, the sum of the triangles' areas
    double signedVolume = 0;    ///< positive for a closed solid that faces outward
    std::size_t degenerate = 0; ///< triangles whose corners weld together or whose area is below the tolerance
    std::size_t boundaryEdges = 0;
    /// The triangles enclose no more than half their area times the weld tolerance, as every closed
    /// surface no thicker than the tolerance in some direction does: its sides weld onto each other.
    bool flat = false;
};

/// Audits triangles given by their corners (counter-clockwise seen from outside). Corners closer
/// than `weldTolerance` are one vertex.
MeshAudit Audit(const std::vector<TriangleCorners>& triangles, double weldTolerance = 1e-9);

} // namespace svgeom::test
