/*
 * Finds the extreme coordinate of a list of lines along one axis by folding together the extremes
 * that each line reports.
 */
#include "svgeom/foundation/geo2d/lines/mline_list_extent.h"

#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include <algorithm>

namespace svgeom {

namespace {

/// Where the searches start, and what an empty list answers.
constexpr double kNoMaximum = -1e8;
// The start values take part in the comparison, so results hold for coordinates within ±1e8. An
// empty list gives a maximum below its minimum.
constexpr double kNoMinimum = 1e8;

} // namespace

double MLineListGetMax(int axis, const TWPtrList<CMLine>& lines)
{
    double result = kNoMaximum;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        result = std::max(result, lines.GetNext(pos)->GetMaxVal(axis, nullptr));
    }
    return result;
}

double MLineListGetMin(int axis, const TWPtrList<CMLine>& lines)
{
    double result = kNoMinimum;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        result = std::min(result, lines.GetNext(pos)->GetMinVal(axis, nullptr));
    }
    return result;
}

} // namespace svgeom
