/*
 * Gives the arc as a centre, a radius and two angles. A form stored by Define takes precedence and
 * leaves ends and curvature untouched; otherwise the form is worked out from them, which fails for
 * a straight arc or a zero chord. GetPointPolar accepts any angle, even one outside a0 to a1.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include <cmath>

namespace svgeom {

void CMArc::Define(const C2DPoint& centre, double radius, double a0, double a1)
{
    const C2DPoint c = centre.GetCartesian();
    m_pPolar = std::make_unique<PolarForm>(PolarForm{c.X(), c.Y(), radius, a0, a1});
}

bool CMArc::GetPolarForm(C2DPoint& centre, double& radius, double& a0, double& a1) const
{
    if (m_pPolar) {
        centre.SetAuto(m_pPolar->cx, m_pPolar->cy, false);
        radius = m_pPolar->radius;
        a0 = m_pPolar->a0;
        a1 = m_pPolar->a1;
        return true;
    }
    C2DPoint p;
    C2DPoint q;
    const double chord = GetChordLength();
    if (!GetEnds(p, q) || chord == 0 || m_dCurv == 0) {
        return false;
    }
    // The centre lies left of the chord for k > 0, at w/k from its midpoint.
    const double d = std::max(-1.0, std::min(1.0, m_dCurv * chord / 2));
    // Recomputed from the clamped sine, so the radius cannot fall below half the chord.
    const double k = 2 * d / chord;
    // For ends (-1, 0) and (1, 0) and k = 0.5, d is 0.5 and w about 0.866, which puts the centre
    // at (0, 1.732) with radius 2.
    const double w = std::sqrt(std::max(0.0, 1 - d * d));
    const C2DPoint u = (q - p) / chord;
    const C2DPoint c = (p + q) / 2 + C2DPoint(-u.Y(), u.X()) * (w / k);
    centre.SetAuto(c.X(), c.Y(), false);
    radius = 1 / std::abs(k);
    a0 = (p - c).GetPolarAngle();
    a1 = a0 + GetCentralAngle();
    return true;
}

bool CMArc::GetPointPolar(double angle, C2DPoint& point) const
{
    C2DPoint centre;
    double radius = 0;
    double a0 = 0;
    double a1 = 0;
    if (!GetPolarForm(centre, radius, a0, a1)) {
        return false;
    }
    point.SetAuto(centre.X() + radius * std::cos(angle), centre.Y() + radius * std::sin(angle), false);
    return true;
}

} // namespace svgeom
