#pragma once
/// Whether a triangle mesh bounds a solid: every edge, after corners that coincide are welded, is
/// used by exactly two triangles, once in each direction.

#include <cstddef>

namespace svgeom {

class Mesh;

/// The failure of a section whose mesh should bound a solid and does not.
inline constexpr const char* kOpenSolidMessage = "The solid's mesh is not closed";

/// Corners closer than this share of the mesh's largest extent are one point: a tenth of the
/// share below which the meshers let a side collapse, so that the smallest feature they keep stays
/// apart ...
inline constexpr double kClosureWeldRatio = 1e-11;
/// ... or than this many units of round-off at the magnitude of the coordinates, when larger.
inline constexpr double kClosureRoundOffUnits = 64.0;

/// The directed edges of `mesh` that are not matched by exactly one edge running the other way,
/// with corners welded as the constants above say; an edge whose ends weld together does not
/// count, and a triangle two of whose corners stand at the very same point bounds nothing and
/// none of its edges counts. 0 for a closed, consistently oriented mesh and for an empty one;
/// every edge of a mesh with a corner that is not finite, or whose triangles enclose no more than
/// half their area times the weld distance: so every mesh no thicker than the weld distance in some
/// direction, whichever, and every shell that thin, whose sides would weld onto each other.
std::size_t CountOpenEdges(const Mesh& mesh);

} // namespace svgeom
