#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include "arc_frame.h"

#include <cmath>
#include <optional>

namespace svgeom {

namespace {

/// The signed curvature of the circle through a, b and c in that order (Menger curvature):
/// positive when a, b, c turn left.
double CurvatureThrough(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c)
{
    const double denominator = a.Dist(b) * b.Dist(c) * c.Dist(a);
    if (denominator == 0) {
        return 0;
    }
    return 2 * (b - a).CrossProd(c - b) / denominator;
}

} // namespace

EModsResult CMArc::TakeCurvature(double k, bool push)
{
    if (std::abs(k - m_dCurv) <= kCurvatureTolerance) {
        return eModsNone;
    }
    if (push) {
        Push();
    }
    m_dCurv = k;
    SetModifiedFlag(true);
    return eModsChanged;
}

EModsResult CMArc::MakeProjectable(int axis)
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return eModsRejected;
    }
    const double along = axis == 0 ? q.X() - p.X() : q.Y() - p.Y();
    if (!(along > 0)) {
        return eModsRejected;
    }
    if (IsProjectable(axis)) {
        return eModsNone;
    }
    const double chord = p.Dist(q);
    m_dCurv = std::copysign(2 * along / (chord * chord), m_dCurv);
    return eModsChanged;
}

bool CMArc::MakeValid()
{
    const double chord = GetChordLength();
    if (chord == 0 || !(std::abs(m_dCurv) > 2 / chord)) {
        return false;
    }
    m_dCurv = std::copysign(2 / chord, m_dCurv);
    return true;
}

EModsResult CMArc::MakeNearest(const C2DPoint& point, bool push)
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return eModsRejected;
    }
    const double chord = p.Dist(q);
    if (chord == 0) {
        return eModsNone;
    }
    const C2DPoint x = point.GetCartesian();
    // A minor arc reaches x only when the chord subtends at least a right angle there.
    if ((p - x).Prod(q - x) <= 0) {
        return TakeCurvature(CurvatureThrough(p, x, q), push);
    }
    const double side = (x - p).CrossProd(q - x);
    const double sign = side != 0 ? std::copysign(1.0, side) : (m_dCurv < 0 ? -1.0 : 1.0);
    return TakeCurvature(sign * 2 / chord, push);
}

EModsResult CMArc::Modify(const C2DPoint& point, bool push)
{
    C2DPoint p;
    C2DPoint q;
    if (!GetEnds(p, q)) {
        return eModsRejected;
    }
    const C2DPoint x = point.GetCartesian();
    if ((p - x).Prod(q - x) > geo2d::kGeomTolerance * p.Dist(q)) {
        return eModsRejected;
    }
    return MakeNearest(point, push);
}

EModsResult CMArc::ModifyEnd(bool atStart, const C2DPoint& target, bool push)
{
    C2DPoint* end = atStart ? GetP() : GetQ();
    if (!end) {
        return eModsRejected;
    }
    const C2DPoint moved = target.GetCartesian();
    const C2DPoint before = end->GetCartesian();
    if (before.X() == moved.X() && before.Y() == moved.Y()) {
        return eModsNone;
    }
    if (push) {
        Push();
        end->Push();
    }
    end->SetAuto(moved.X(), moved.Y(), true);
    const double chord = GetChordLength();
    if (chord > 0 && std::abs(m_dCurv) > 2 / chord) {
        m_dCurv = std::copysign(2 / chord, m_dCurv);
    }
    end->SetModifiedFlag(true);
    SetModifiedFlag(true);
    return eModsChanged;
}

int CMArc::TouchLine(const CMLine& line, C2DPoint* touch)
{
    C2DPoint p;
    C2DPoint q;
    C2DPoint a;
    C2DPoint b;
    if (!GetEnds(p, q) || !line.GetEnds(a, b)) {
        return kTouchNone;
    }
    C2DPoint along = b - a;
    const double chord = p.Dist(q);
    if (chord == 0 || !along.Normalize()) {
        return kTouchNone;
    }
    // m is the line's unit normal and δ(X) = m·(X − a) the signed distance to it.
    const C2DPoint m(-along.Y(), along.X());
    const double dp = m.Prod(p - a);
    const double dq = m.Prod(q - a);
    if (!(dp * dq > 0)) {
        return kTouchNone; // an end on the line, or the ends on both sides
    }
    // Centres lie at mid + n·h; the circle touches when |δ(centre)| equals its radius
    // √(c²/4 + h²), a quadratic in h.
    const C2DPoint u = (q - p) / chord;
    const C2DPoint n(-u.Y(), u.X());
    const C2DPoint mid = (p + q) / 2;
    const double an = m.Prod(n);
    const double b0 = m.Prod(mid - a);
    const double qa = an * an - 1;
    const double qb = 2 * an * b0;
    const double qc = b0 * b0 - chord * chord / 4;
    std::array<double, 2> roots{};
    int count = 0;
    if (std::abs(qa) <= 1e-15) {
        if (qb != 0) {
            roots[count++] = -qc / qb;
        }
    } else {
        const double disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const double root = -0.5 * (qb + std::copysign(std::sqrt(disc), qb));
            roots[count++] = root / qa;
            if (root != 0) {
                roots[count++] = qc / root;
            }
        }
    }
    std::optional<double> best;
    C2DPoint bestTouch;
    for (int i = 0; i < count; ++i) {
        const double h = roots[i];
        const C2DPoint centre = mid + n * h;
        const C2DPoint contact = centre - m * m.Prod(centre - a);
        const C2DPoint local((contact - mid).Prod(u), (contact - mid).Prod(n));
        // The contact must lie on the minor arc: within the chord, away from the centre.
        if (std::abs(local.X()) > chord / 2 + geo2d::kGeomTolerance || local.Y() * h > geo2d::kGeomTolerance) {
            continue;
        }
        const double radius = std::hypot(chord / 2, h);
        const double k = (local.Y() < 0 ? 1.0 : -1.0) / radius;
        if (!best || std::abs(k) < std::abs(*best)) {
            best = k;
            bestTouch = contact;
        }
    }
    if (!best) {
        return kTouchNone;
    }
    m_dCurv = *best;
    if (touch) {
        touch->SetAuto(bestTouch.X(), bestTouch.Y(), false);
    }
    return kTouchFound;
}

} // namespace svgeom
