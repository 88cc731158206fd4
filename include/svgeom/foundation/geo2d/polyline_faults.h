#pragma once
/// Tests that the profile of a solid must pass: polylines of the plane that cross or touch
/// themselves, and the turn of a closed one.

#include "c2d_point.h"

#include <vector>

namespace svgeom {

/// The signed area of the closed polygon through `loop`; positive counter-clockwise.
double SignedArea(const std::vector<C2DPoint>& loop);
/// The distance within which two points of the polyline count as one: `share` of its extent (the
/// longer side of its bounding rectangle), and no less than what rounding leaves of its largest
/// coordinate.
double TouchingTolerance(const std::vector<C2DPoint>& points, double share);
/// The points without those within `tolerance` of the one kept before them; with `loop` also
/// without the last ones within `tolerance` of the first.
std::vector<C2DPoint> WithoutRepeats(const std::vector<C2DPoint>& points, bool loop, double tolerance);
/// Whether two pieces of the polyline that are not neighbours cross, or a point lies within
/// `tolerance` of a piece that does not end at it. With `loop` a piece joins the last point to the
/// first.
bool CrossesOrTouches(const std::vector<C2DPoint>& points, bool loop, double tolerance);

} // namespace svgeom
