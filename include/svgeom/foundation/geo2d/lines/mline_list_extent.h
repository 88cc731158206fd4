#pragma once
/// The extent of a list of lines along one axis (0 for x, 1 for y), arcs' bulges included.

#include "svgeom/foundation/containers/ptr_list.h"

namespace svgeom {

class CMLine;

/// The largest value of the axis over the lines; -1e8 for an empty list.
double MLineListGetMax(int axis, const TWPtrList<CMLine>& lines);
/// The smallest value of the axis over the lines; 1e8 for an empty list.
double MLineListGetMin(int axis, const TWPtrList<CMLine>& lines);

} // namespace svgeom
