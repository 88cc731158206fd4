/*
 * Locates points, segments and other corners relative to an angular region around the apex,
 * m_points[1]. The region is swept from the side through m_points[2] to the side through
 * m_points[0], in the direction set by m_bCounterClockwise. Tests reduce to comparing a sweep
 * angle from SweepTo with the corner's own from GetAngle. An angle of 0 marks an undefined corner,
 * so the location methods check for it before relying on the sweep.
 */
#include "svgeom/foundation/geo2d/arcs/corner2d.h"

#include <cmath>
#include <numbers>

namespace svgeom {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// The counter-clockwise angle from a to b, in [0, 2π).
double TurnBetween(const C2DPoint& a, const C2DPoint& b)
{
    // atan2 gives negative angles for clockwise turns; from (1, 0) to (0, -1) it yields -π/2,
    // which becomes 3π/2.
    double angle = std::atan2(a.CrossProd(b), a.Prod(b));
    return angle < 0 ? angle + kTurn : angle;
}

} // namespace

void Corner2D::SetPoint(int i, double x, double y)
{
    if (i >= 0 && i < 3) {
        m_points[static_cast<std::size_t>(i)].SetAuto(x, y, false);
    }
}

double Corner2D::GetAngle() const
{
    const C2DPoint d0 = m_points[0] - m_points[1];
    const C2DPoint d2 = m_points[2] - m_points[1];
    // A side of no length has no direction to measure from.
    if (d0.Norm() == 0 || d2.Norm() == 0) {
        return 0;
    }
    return SweepTo(m_points[0]);
}

double Corner2D::SweepTo(const C2DPoint& p) const
{
    const C2DPoint from = m_points[2] - m_points[1];
    const C2DPoint to = p - m_points[1];
    const double turn = TurnBetween(from, to);
    // A zero turn stays 0 in both directions, since subtracting it would report a full turn for a
    // point on the starting side. Clockwise, a turn of 3π/2 becomes a sweep of π/2.
    return m_bCounterClockwise || turn == 0 ? turn : kTurn - turn;
}

int Corner2D::GetSideOf(const C2DPoint& p, double tol) const
{
    for (int side = 0; side < 2; ++side) {
        C2DPoint direction = m_points[side == 0 ? 0 : 2] - m_points[1];
        // Unit length makes the cross product below a true distance, comparable with tol.
        if (!direction.Normalize()) {
            continue;
        }
        const C2DPoint v = p - m_points[1];
        // Sides are rays: the projection has no upper limit, so points beyond the defining point
        // still count. Near the apex both sides can match, and side 0 wins.
        if (v.Prod(direction) >= -tol && std::abs(direction.CrossProd(v)) <= tol) {
            return side;
        }
    }
    return kNoSide;
}

Corner2D::ELocn Corner2D::GetPointLocation(const C2DPoint& p, double tol) const
{
    const double angle = GetAngle();
    if (angle == 0) {
        return eLocnUndefined;
    }
    const C2DPoint at = p.GetCartesian();
    // Has to come before the side test, which would also accept the apex.
    if (at.Dist(m_points[1]) <= tol) {
        return eLocnOnApex;
    }
    if (GetSideOf(at, tol) != kNoSide) {
        return eLocnOnSide;
    }
    return SweepTo(at) < angle ? eLocnInside : eLocnOutside;
}

Corner2D::ESegmLocn Corner2D::GetSegmentLocation(const CMLine& line, int* side, C2DPoint* touch) const
{
    if (side) {
        *side = kNoSide;
    }
    C2DPoint a;
    C2DPoint b;
    if (!line.GetEnds(a, b) || GetAngle() == 0) {
        return eSegmUndefined;
    }
    const ELocn la = GetPointLocation(a);
    const ELocn lb = GetPointLocation(b);
    const bool aOnBorder = la == eLocnOnSide || la == eLocnOnApex;
    const bool bOnBorder = lb == eLocnOnSide || lb == eLocnOnApex;
    const int sideA = GetSideOf(a, kTolerance);
    const int sideB = GetSideOf(b, kTolerance);
    auto report = [&](int found, const C2DPoint& end) {
        if (side) {
            *side = found;
        }
        if (touch && found != kNoSide) {
            *touch = end;
        }
    };
    if (aOnBorder && bOnBorder) {
        // Along one side (the apex belongs to both), else through the region between them.
        const int along = la == eLocnOnApex ? sideB : (lb == eLocnOnApex || sideA == sideB ? sideA : kNoSide);
        if (along != kNoSide) {
            report(along, a);
            return eSegmOnSide;
        }
        // Both ends lie on different sides, so the midpoint decides: inside for a corner under a
        // half turn, outside for one over it.
        const ELocn middle = GetPointLocation((a + b) / 2);
        return middle == eLocnInside ? eSegmInside : eSegmOutside;
    }
    if ((la == eLocnInside && lb == eLocnOutside) || (la == eLocnOutside && lb == eLocnInside)) {
        return eSegmCrossing;
    }
    // An end on the border says nothing about the region, so the other end settles it.
    const ELocn inner = aOnBorder ? lb : la;
    if (aOnBorder) {
        report(sideA, a);
    } else if (bOnBorder) {
        report(sideB, b);
    }
    return inner == eLocnInside ? eSegmInside : eSegmOutside;
}

Corner2D::ECornerLocn Corner2D::GetCornerLocation(const Corner2D& a, const Corner2D& b)
{
    const double angleA = a.GetAngle();
    const double angleB = b.GetAngle();
    if (angleA == 0 || angleB == 0) {
        return eCornerUndefined;
    }
    // In a's sweep, a covers [0, αA]; b, carried onto a's apex, covers [lo, lo + αB].
    constexpr double kAngleTol = 1e-10;
    const C2DPoint shift = a.m_points[1] - b.m_points[1];
    // Finds where b begins in a's direction of sweep. If b sweeps the opposite way, its final
    // side, through m_points[0], is the one met first.
    double lo = b.m_bCounterClockwise == a.m_bCounterClockwise ? a.SweepTo(b.m_points[2] + shift)
                                                               : a.SweepTo(b.m_points[0] + shift);
    // A start just short of a full turn is a shared side blurred by rounding; moving it to
    // slightly below 0 lets the comparisons below see it as such.
    if (lo > kTurn - kAngleTol) {
        lo -= kTurn;
    }
    const double hi = lo + angleB;
    if (std::abs(lo) <= kAngleTol && std::abs(hi - angleA) <= kAngleTol) {
        return eCornerSame;
    }
    if (lo >= -kAngleTol && hi <= angleA + kAngleTol) {
        return eCornerInside;
    }
    // The second pair tries b one turn earlier, for a b that starts before a and runs past its
    // first side. With a covering 90°, and b starting at 300° and 180° wide, b becomes -60° to
    // 120° and contains a.
    const bool containsA =
        (lo <= kAngleTol && hi >= angleA - kAngleTol) || (lo - kTurn <= kAngleTol && hi - kTurn >= angleA - kAngleTol);
    if (containsA) {
        return eCornerContains;
    }
    // Past a full turn, b comes round into a again. A b that starts exactly where a ends counts as
    // apart.
    return lo < angleA || hi > kTurn ? eCornerOverlap : eCornerApart;
}

} // namespace svgeom
