/*
 * Handles a flat capsule, the points within m_dRadius of a segment, by scaling it and testing
 * points against it.
 */
#include "svgeom/foundation/shapes/capsule2d_oriented.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

void Capsule2DOriented::Scale(double factor)
{
    // The middle is worked out before m_start changes. Scaling (0, 0) to (4, 0) by 0.5 gives (1,
    // 0) to (3, 0).
    const double mx = 0.5 * (m_start.X() + m_end.X());
    const double my = 0.5 * (m_start.Y() + m_end.Y());
    m_start = C2DPoint(mx + factor * (m_start.X() - mx), my + factor * (m_start.Y() - my));
    m_end = C2DPoint(mx + factor * (m_end.X() - mx), my + factor * (m_end.Y() - my));
    m_dRadius *= factor;
}

bool Capsule2DOriented::IsIn(const C2DPoint& point, bool bStrict) const
{
    const double distance = SegmentDistance(point);
    return bStrict ? distance < m_dRadius : distance <= m_dRadius;
}

double Capsule2DOriented::SegmentDistance(const C2DPoint& point) const
{
    const double dx = m_end.X() - m_start.X();
    const double dy = m_end.Y() - m_start.Y();
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0) {
        // Clamping makes points beyond an end measure to that end; a segment of no length keeps t
        // = 0 and measures to m_start.
        t = std::clamp(((point.X() - m_start.X()) * dx + (point.Y() - m_start.Y()) * dy) / lengthSquared, 0.0, 1.0);
    }
    return std::hypot(point.X() - (m_start.X() + t * dx), point.Y() - (m_start.Y() + t * dy));
}

} // namespace svgeom
