/*
 * Works out the coordinate ranges open to a line's ends, and separately the bounding box of the
 * line itself. GetEndRange and both GetConnectorRange forms fill one range per coordinate and all
 * draw on GetEndCoordRange, which here sets no bound. A point's own range is likewise unbounded in
 * both coordinates.
 */
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/foundation/math/range2d.h"

namespace svgeom {

namespace {

constexpr int kCoordinates = 2;

} // namespace

void CMLine::GetEndCoordRange(int /*coord*/, bool /*atStart*/, bool /*cartesian*/, RangeR1& range) const
{
    SetUnbounded(range);
}

void CMLine::GetEndRange(bool atStart, RangeMulti& range) const
{
    range.SetSize(kCoordinates);
    for (int coord = 0; coord < kCoordinates; ++coord) {
        GetEndCoordRange(coord, atStart, true, range[coord]);
    }
}

void CMLine::GetConnectorRange(const CMLine* next, RangeMulti& range) const
{
    range.SetSize(kCoordinates);
    for (int coord = 0; coord < kCoordinates; ++coord) {
        GetConnectorRange(coord, false, next, true, range[coord]);
    }
}

// The connector is the end of one line and the start of the other, so the neighbour is asked with
// !atStart. Intersecting the two leaves what both lines allow; a null other leaves this line's
// range alone.
void CMLine::GetConnectorRange(int coord, bool atStart, const CMLine* other, bool cartesian, RangeR1& range) const
{
    GetEndCoordRange(coord, atStart, cartesian, range);
    if (other) {
        RangeR1 theirs;
        other->GetEndCoordRange(coord, !atStart, cartesian, theirs);
        range.Intersect(theirs);
    }
}

void CMLine::GetRange(Range2D& range) const
{
    range.SetEmpty();
    // A line that lacks an end reports the empty range.
    if (!m_pP || !m_pQ) {
        return;
    }
    range.Include(GetMinVal(0, nullptr), GetMinVal(1, nullptr));
    range.Include(GetMaxVal(0, nullptr), GetMaxVal(1, nullptr));
}

void C2DPoint::GetRange(RangeMulti& range) const
{
    range.SetSize(kCoordinates);
    SetUnbounded(range[0]);
    SetUnbounded(range[1]);
}

} // namespace svgeom
