/*
 * Treats the arc as a function of x, giving a point, a height and a slope. Beyond the arc's x
 * extent the answers come from its extreme point on that side, so a lookup fails only when the
 * ends are missing. GetValAt and GetDerivativeAt return 0 in that case.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include "arc_frame.h"

#include <cmath>

namespace svgeom {

bool CMArc::FindPointAtX(double x, C2DPoint& point) const
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return false;
    }
    const geo2d::ArcFrame frame(p, q, m_dCurv);
    std::array<C2DPoint, 2> points;
    if (frame.MeetLine(C2DPoint(x, 0), C2DPoint(0, 1), false, points) > 0) {
        point = points[0];
        return true;
    }
    // Beyond the arc's x extent: the extreme point on that side.
    const bool right = x > (p.X() + q.X()) / 2;
    point = frame.PointAt(frame.ExtremeParam(C2DPoint(1, 0), right));
    return true;
}

double CMArc::GetValAt(double x) const
{
    C2DPoint point;
    return FindPointAtX(x, point) ? point.Y() : 0.0;
}

double CMArc::GetDerivativeAt(double x) const
{
    C2DPoint p;
    C2DPoint q;
    C2DPoint point;
    if (!GetEnds(p, q) || !FindPointAtX(x, point)) {
        return 0;
    }
    const geo2d::ArcFrame frame(p, q, m_dCurv);
    const C2DPoint tangent = frame.TangentAt(frame.ParamOf(point));
    // Multiplying instead of dividing copes with a vertical tangent, whose slope is capped at
    // kMaxSlope.
    if (std::abs(tangent.X()) * kMaxSlope <= std::abs(tangent.Y())) {
        return std::copysign(kMaxSlope, tangent.X() * tangent.Y());
    }
    return tangent.Y() / tangent.X();
}

bool CMArc::IsProjectable(int axis) const
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return false;
    }
    const double along = axis == 0 ? q.X() - p.X() : q.Y() - p.Y();
    const double chord = p.Dist(q);
    // The tangent at an end may turn from the chord only until it stands square to the axis. For
    // axis 0 and a chord from (0, 0) to (3, 4) the limit is 2·3/25 = 0.24, tighter than the 0.4
    // that a half circle allows.
    return along > 0 && std::abs(m_dCurv) <= 2 * along / (chord * chord) * (1 + kValidSlack);
}

} // namespace svgeom
