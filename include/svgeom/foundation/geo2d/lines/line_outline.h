#pragma once
/// The outline of a chain of 2D elements as a polyline of corners, for the tests of a solid's
/// profile (`polyline_faults.h`).

#include "svgeom/foundation/geo2d/c2d_point.h"

#include <vector>

namespace svgeom {

class CMLine;

/// The straight pieces that stand for an arc in an outline.
inline constexpr int kOutlineArcPieces = 8;
/// Points of an outline nearer than this share of its extent are one point; a point this near a
/// piece that does not end at it touches that piece.
inline constexpr double kOutlineTouchingShare = 1e-10;

/// Appends the corners that stand for `element` to `outline`: its first end, and for an arc the
/// points that cut it into `kOutlineArcPieces` equal pieces. Its second end is left to the element
/// that follows it.
void AppendOutline(const CMLine& element, std::vector<C2DPoint>& outline);

} // namespace svgeom
