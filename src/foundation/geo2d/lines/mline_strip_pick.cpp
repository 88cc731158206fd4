/*
 * Scans the connectors for an extreme coordinate, and the connectors and then the lines for hits
 * within a tolerance, so point hits precede line hits in the list.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/geo2d/selection_item.h"

#include <algorithm>

namespace svgeom {

// What lies at a picked point of a strip, and the extreme coordinates of its points.

double MLineStrip::GetExtrPointCoord(int axis, bool max) const
{
    // Only connectors count, so an arc bulging beyond its ends doesn't widen the result. A strip
    // without connectors gives 0.
    POSITION pos = m_listConn.GetHeadPosition();
    if (!pos) {
        return 0.0;
    }
    double result = (*m_listConn.GetNext(pos))[axis];
    while (pos) {
        const double value = (*m_listConn.GetNext(pos))[axis];
        result = max ? std::max(result, value) : std::min(result, value);
    }
    return result;
}

bool MLineStrip::ListElementsAt(const C2DPoint& point, double tol, TWPtrListBase2<SelectionItem>& found) const
{
    bool any = false;
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        C2DPoint* connector = m_listConn.GetNext(pos);
        const double distance = connector->Dist(point);
        if (distance <= tol) {
            // Items are allocated here and appended to the caller's list, whose earlier entries
            // stay.
            found.AddTail(new SelectionItem(connector, distance));
            any = true;
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        CMLine* line = GetNext(pos);
        const double distance = line->Dist(point, nullptr, /*footAsParam=*/false, /*strict=*/true);
        // A negative distance counts as no hit, and would otherwise pass the tolerance test.
        if (distance >= 0.0 && distance <= tol) {
            found.AddTail(new SelectionItem(line, distance));
            any = true;
        }
    }
    return any;
}

} // namespace svgeom
