/*
 * Samples an element at equal parameter steps, once for a line and kOutlineArcPieces times for an
 * arc, leaving out its end so that chained elements don't repeat their shared point.
 */
#include "svgeom/foundation/geo2d/lines/line_outline.h"

#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"

namespace svgeom {

void AppendOutline(const CMLine& element, std::vector<C2DPoint>& outline)
{
    const int pieces = dynamic_cast<const CMArc*>(&element) ? kOutlineArcPieces : 1;
    for (int k = 0; k < pieces; ++k) {
        C2DPoint p;
        element.GetPoint(static_cast<double>(k) / pieces, p);
        outline.push_back(p);
    }
}

} // namespace svgeom
