/*
 * Finds how far one number of an arc may vary while the others stay fixed and the arc remains
 * possible. The bound comes from the chord, which can be no longer than the diameter. GetRange
 * recognises the number by its address and passes end coordinates to GetEndCoordRange, which
 * handles Cartesian and polar ends differently. An unbounded range means no limit applies, and an
 * empty one that no value fits.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/range_multi.h"

#include <cmath>
#include <numbers>

namespace svgeom {

namespace {

/// The radius range of a moved end E (direction e) that keeps it within `reach` of F.
void RadiusRange(const C2DPoint& e, const C2DPoint& f, double reach, RangeR1& range)
{
    const double along = f.Prod(e);
    // Solves |r·e − F| = reach for r. With e = (1, 0), F = (3, 0) and reach 2, disc is 4 and the
    // radius may run from 1 to 5.
    const double disc = along * along - f.Prod(f) + reach * reach;
    if (disc < 0) {
        range.SetEmpty();
        return;
    }
    const double s = std::sqrt(disc);
    range.Set(along - s, along + s);
}

/// The angle range of a moved end at radius rho and angle alpha that keeps it within `reach` of F.
void AngleRange(double rho, double alpha, const C2DPoint& f, double reach, RangeR1& range)
{
    const double fNorm = f.Norm();
    // With either point at the origin the distance between them does not depend on the angle, and
    // the division below would be by zero.
    if (rho == 0 || fNorm == 0) {
        SetUnbounded(range);
        return;
    }
    // |E − F|² = ρ² + |F|² − 2ρ|F|cos(α − α_F) ≤ reach².
    const double gamma = (rho * rho + fNorm * fNorm - reach * reach) / (2 * rho * fNorm);
    // Above 1 even the angle nearest to F is out of reach; at -1 or below, every angle is within
    // reach.
    if (gamma > 1) {
        range.SetEmpty();
        return;
    }
    if (gamma <= -1) {
        SetUnbounded(range);
        return;
    }
    const double half = std::acos(gamma);
    // The remainder picks the turn of F's angle nearest to alpha, so the range does not land a
    // full turn away. For alpha = 3.1 and F at -3.1 it is centred near 3.18.
    const double towards = alpha + std::remainder(f.GetPolarAngle() - alpha, 2 * std::numbers::pi);
    range.Set(towards - half, towards + half);
}

} // namespace

void CMArc::GetEndCoordRange(int coord, bool atStart, bool cartesian, RangeR1& range) const
{
    SetUnbounded(range);
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q) || m_dCurv == 0 || !std::isfinite(m_dCurv)) {
        return;
    }
    // The chord may grow to the diameter 2/|k|.
    const double reach = 2 / std::abs(m_dCurv);
    const C2DPoint& moved = atStart ? p : q;
    const C2DPoint& fixed = atStart ? q : p;
    const int axis = coord == 0 ? 0 : 1;
    if (cartesian) {
        // The other coordinate stays fixed and uses up part of the reach: with reach 5 and 3
        // across, the end may move 4 either way from the fixed end.
        const double across = moved[1 - axis] - fixed[1 - axis];
        const double rest = reach * reach - across * across;
        if (rest < 0) {
            range.SetEmpty();
            return;
        }
        const double s = std::sqrt(rest);
        range.Set(fixed[axis] - s, fixed[axis] + s);
        return;
    }
    const double rho = moved.Norm();
    const double alpha = rho > 0 ? moved.GetPolarAngle() : 0.0;
    if (axis == 0) {
        RadiusRange(C2DPoint(std::cos(alpha), std::sin(alpha)), fixed, reach, range);
    } else {
        AngleRange(rho, alpha, fixed, reach, range);
    }
}

void CMArc::GetRange(const double* param, RangeR1& range) const
{
    // Stays in force when the address matches nothing or the chord is zero.
    SetUnbounded(range);
    if (param == &m_dCurv) {
        const double chord = GetChordLength();
        if (chord > 0) {
            range.Set(-2 / chord, 2 / chord);
        }
        return;
    }
    for (const bool atStart : {true, false}) {
        const C2DPoint* end = atStart ? GetP() : GetQ();
        for (int coord = 0; end && coord < 2; ++coord) {
            if (param == end->GetCoordParam(coord)) {
                GetEndCoordRange(coord, atStart, end->IsCartesian(), range);
                return;
            }
        }
    }
}

} // namespace svgeom
