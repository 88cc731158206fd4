#include "arc_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace svgeom::geo2d {

namespace {

/// Below this argument the series of `Sinc` and `AsinRatio` are exact to rounding.
constexpr double kSeriesLimit = 1e-4;
/// A diatricity below this makes `ParamOf` project onto the chord.
constexpr double kStraightDiatricity = 1e-12;
/// A line within this distance of touching the carrier counts as a tangent.
constexpr double kTangencyGap = 1e-10;

C2DPoint Rotated(const C2DPoint& v, double angle)
{
    C2DPoint r(v.X(), v.Y());
    r.Rotate(angle);
    return r;
}

/// sin(a)/a from sin(a), which is not read where the series holds.
double SincOf(double a, double sinA)
{
    if (std::abs(a) < kSeriesLimit) {
        const double a2 = a * a;
        return 1 - a2 / 6 + a2 * a2 / 120;
    }
    return sinA / a;
}

/// asin(d)/d from asin(d), which is not read where the series holds.
double AsinRatioOf(double d, double asinD)
{
    if (std::abs(d) < kSeriesLimit) {
        const double d2 = d * d;
        return 1 + d2 / 6 + 3 * d2 * d2 / 40;
    }
    return asinD / d;
}

double WrapInto(double angle, bool positive)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    double wrapped = std::fmod(angle, kTurn);
    if (positive && wrapped < 0) {
        wrapped += kTurn;
    } else if (!positive && wrapped > 0) {
        wrapped -= kTurn;
    }
    return wrapped;
}

} // namespace

double SnappedDiatricity(double k, double chord)
{
    const double d = k * chord / 2;
    if (std::abs(std::abs(d) - 1) <= kDiatricitySnap) {
        return std::copysign(1.0, d);
    }
    return d;
}

bool CurvatureFits(double k, double chord, double slack)
{
    return std::isfinite(k) && std::abs(SnappedDiatricity(k, chord)) <= 1 + slack;
}

double Sinc(double a)
{
    return SincOf(a, std::abs(a) < kSeriesLimit ? 0.0 : std::sin(a));
}

double AsinRatio(double d)
{
    return AsinRatioOf(d, std::abs(d) < kSeriesLimit ? 0.0 : std::asin(d));
}

ArcFrame::ArcFrame(const C2DPoint& p, const C2DPoint& q, double k)
    : m_p{p.X(), p.Y()}, m_mid{(p.X() + q.X()) / 2, (p.Y() + q.Y()) / 2}, m_u{1, 0},
      m_chord(std::hypot(q.X() - p.X(), q.Y() - p.Y()))
{
    if (m_chord > 0) {
        m_u = Coords{(q.X() - p.X()) / m_chord, (q.Y() - p.Y()) / m_chord};
    }
    double d = m_chord > 0 ? k * m_chord / 2 : 0.0;
    if (std::isnan(d)) {
        d = 0;
    }
    if (std::abs(d) >= 1 - kDiatricitySnap) {
        d = std::copysign(1.0, d);
    }
    m_d = d;
    m_w = std::sqrt(std::max(0.0, 1 - d * d));
    m_k = m_chord > 0 ? 2 * d / m_chord : (std::isfinite(k) ? k : 0.0);
}

double ArcFrame::CentralAngle() const
{
    return 2 * std::asin(m_d);
}

double ArcFrame::Length() const
{
    return m_chord * AsinRatio(m_d);
}

C2DPoint ArcFrame::ToLocal(const C2DPoint& point) const
{
    const double dx = point.X() - m_mid.x;
    const double dy = point.Y() - m_mid.y;
    return C2DPoint(dx * m_u.x + dy * m_u.y, -dx * m_u.y + dy * m_u.x);
}

C2DPoint ArcFrame::DirectionToGlobal(double xi, double eta) const
{
    return C2DPoint(xi * m_u.x - eta * m_u.y, xi * m_u.y + eta * m_u.x);
}

C2DPoint ArcFrame::ToGlobal(double xi, double eta) const
{
    return m_mid.Point() + DirectionToGlobal(xi, eta);
}

ArcStart ArcFrame::Start() const
{
    const double half = std::asin(m_d);
    const C2DPoint tangent = Rotated(m_u.Point(), -half);
    return {-half, tangent.X(), tangent.Y(), m_chord * AsinRatioOf(m_d, half)};
}

C2DPoint ArcFrame::PointAt(const ArcStart& start, double t) const
{
    // Start along the chord turned back by half the central angle, then turn at the rate k;
    // the sinc forms keep this exact for k = 0.
    const double length = t * start.length;
    const double a = m_k * length;
    const double along = length * Sinc(a);
    const double sinHalf = std::sin(a / 2);
    const double across = length * sinHalf * SincOf(a / 2, sinHalf);
    // The start point, then along the start tangent, then along its left normal.
    return C2DPoint(m_p.x + start.tangentX * along + -start.tangentY * across,
                    m_p.y + start.tangentY * along + start.tangentX * across);
}

C2DPoint ArcFrame::TangentAt(const ArcStart& start, double t) const
{
    return Rotated(m_u.Point(), start.turn + m_k * t * start.length);
}

double ArcFrame::ParamOf(const C2DPoint& point) const
{
    if (m_chord == 0 || std::abs(m_d) < kStraightDiatricity) {
        return StraightParamOf(point);
    }
    return CurvedParamOf(Start(), point);
}

double ArcFrame::ParamOf(const ArcStart& start, const C2DPoint& point) const
{
    if (m_chord == 0 || std::abs(m_d) < kStraightDiatricity) {
        return StraightParamOf(point);
    }
    return CurvedParamOf(start, point);
}

double ArcFrame::StraightParamOf(const C2DPoint& point) const
{
    if (m_chord == 0) {
        return 0;
    }
    const C2DPoint at(point.X(), point.Y());
    return (at - m_p.Point()).Prod(m_u.Point()) / m_chord;
}

double ArcFrame::CurvedParamOf(const ArcStart& start, const C2DPoint& point) const
{
    // The chord from a point of the circle to another makes half the tangent's turn with the
    // tangent there, up to a half turn; so a turn within (−π, π) of the reference is recovered.
    // Measure from the start or from the arc's middle, whichever is farther.
    const C2DPoint at(point.X(), point.Y());
    const C2DPoint middle = PointAt(start, 0.5);
    const bool fromMiddle = at.Dist(middle) > at.Dist(m_p.Point());
    const C2DPoint origin = fromMiddle ? middle : m_p.Point();
    const C2DPoint tangent = fromMiddle ? m_u.Point() : C2DPoint(start.tangentX, start.tangentY);
    const C2DPoint toPoint = at - origin;
    const double dot = tangent.Prod(toPoint);
    const double turn = 2 * std::atan2(std::copysign(1.0, dot) * tangent.CrossProd(toPoint), std::abs(dot));
    return (fromMiddle ? 0.5 : 0.0) + turn / CentralAngle(start);
}

double ArcFrame::Project(const C2DPoint& point, C2DPoint* foot, bool footAsParam, bool strict,
                         const ArcStart* start) const
{
    const C2DPoint nearest = CarrierFoot(point);
    const double t = start ? ParamOf(*start, nearest) : ParamOf(nearest);
    // The start's length is the arc's `Length()`, worked out from the same arcsine.
    const double length = start ? start->length : Length();
    const double tolT = length > 0 ? kGeomTolerance / length : 0;
    if (strict && (t < -tolT || t > 1 + tolT || !OnArc(ToLocal(nearest)))) {
        return -1;
    }
    if (foot) {
        if (footAsParam) {
            foot->SetAuto(t * length, t, false);
        } else {
            foot->SetAuto(nearest.X(), nearest.Y(), false);
        }
    }
    return CarrierDistance(point);
}

double ArcFrame::Implicit(const C2DPoint& local) const
{
    const double xi = local.X();
    const double eta = local.Y();
    return m_k * (xi * xi + eta * eta - m_chord * m_chord / 4) - 2 * m_w * eta;
}

C2DPoint ArcFrame::Gradient(const C2DPoint& local) const
{
    return C2DPoint(2 * m_k * local.X(), 2 * m_k * local.Y() - 2 * m_w);
}

double ArcFrame::CarrierDistance(const C2DPoint& point) const
{
    if (m_chord == 0) {
        return point.Dist(m_p.Point());
    }
    // G = k(ρ² − R²) and |∇G| = 2|k|ρ with |k|R = 1, so |ρ − R| = |G| / (|∇G|/2 + 1).
    const C2DPoint local = ToLocal(point);
    return std::abs(Implicit(local)) / (Gradient(local).Norm() / 2 + 1);
}

C2DPoint ArcFrame::CarrierFoot(const C2DPoint& point) const
{
    if (m_chord == 0) {
        return m_p.Point();
    }
    const C2DPoint local = ToLocal(point);
    const C2DPoint gradient = Gradient(local);
    const double norm = gradient.Norm();
    if (norm == 0) {
        return PointAt(0.5); // the centre: every point of the circle is nearest
    }
    const double shift = Implicit(local) / (norm * (norm / 2 + 1));
    return ToGlobal(local.X() - shift * gradient.X(), local.Y() - shift * gradient.Y());
}

bool ArcFrame::OnArc(const C2DPoint& local, double tol) const
{
    if (m_chord == 0) {
        return local.Norm() <= tol;
    }
    if (std::abs(local.X()) > m_chord / 2 + tol) {
        return false;
    }
    return m_k == 0 || std::copysign(1.0, m_k) * local.Y() <= tol;
}

int ArcFrame::MeetLine(const C2DPoint& a, const C2DPoint& v, bool segment, std::array<C2DPoint, 2>& points) const
{
    const C2DPoint x0 = ToLocal(a);
    const C2DPoint dir(v.X() * m_u.x + v.Y() * m_u.y, -v.X() * m_u.y + v.Y() * m_u.x);
    const double vv = dir.Prod(dir);
    int count = 0;
    auto add = [&](const C2DPoint& local) {
        if (!OnArc(local)) {
            return;
        }
        const C2DPoint global = ToGlobal(local.X(), local.Y());
        for (int i = 0; i < count; ++i) {
            if (points[i].Dist(global) <= kGeomTolerance) {
                return;
            }
        }
        if (count < 2) {
            points[count++] = global;
        }
    };
    auto addAt = [&](double s) {
        const double tolS = vv > 0 ? kGeomTolerance / std::sqrt(vv) : 0;
        if (segment && (s < -tolS || s > 1 + tolS)) {
            return;
        }
        add(x0 + dir * s);
    };

    if (m_chord == 0) {
        // The arc is one point: on the line, or on the segment between a and a + v.
        const double s = vv > 0 ? (m_p.Point() - a).Prod(v) / vv : 0.0;
        if ((a + v * s).Dist(m_p.Point()) <= kGeomTolerance) {
            addAt(s);
        }
        return count;
    }
    const double qa = m_k * vv;
    const double qb = 2 * m_k * x0.Prod(dir) - 2 * m_w * dir.Y();
    const double qc = Implicit(x0);
    if (vv == 0) {
        if (CarrierDistance(a) <= kGeomTolerance) {
            add(x0);
        }
    } else if (qb != 0 && std::abs(qa) <= 1e-15 * std::abs(qb)) {
        addAt(-qc / qb);
    } else if (qa == 0) {
        // A straight arc and a line along it: the overlap's ends.
        if (CarrierDistance(a) <= kGeomTolerance) {
            for (const C2DPoint& end : {ToGlobal(-m_chord / 2, 0), ToGlobal(m_chord / 2, 0)}) {
                const double s = (end - a).Prod(v) / vv;
                addAt(s);
            }
            addAt(0);
            addAt(1);
        }
    } else {
        const double disc = qb * qb - 4 * qa * qc;
        // The gap between the line and the circle is about disc / (8|k|·|v|²).
        if (std::abs(disc) <= 8 * kTangencyGap * std::abs(m_k) * vv) {
            addAt(-qb / (2 * qa));
        } else if (disc > 0) {
            const double root = -0.5 * (qb + std::copysign(std::sqrt(disc), qb));
            addAt(root / qa);
            if (root != 0) {
                addAt(qc / root);
            }
        }
    }
    if (count == 2 &&
        (points[1].X() < points[0].X() || (points[1].X() == points[0].X() && points[1].Y() < points[0].Y()))) {
        std::swap(points[0], points[1]);
    }
    return count;
}

double ArcFrame::ExtremeParam(const C2DPoint& axis, bool max) const
{
    const ArcStart start = Start();
    const double atStart = m_p.Point().Prod(axis);
    const double atEnd = PointAt(start, 1).Prod(axis);
    double best = (max ? atEnd > atStart : atEnd < atStart) ? 1.0 : 0.0;
    if (m_d == 0) {
        return best;
    }
    // The bulge is extreme where the tangent is perpendicular to the axis: turned a quarter
    // clockwise for a minimum on a counter-clockwise arc, anticlockwise for a maximum.
    const bool clockwiseQuarter = (m_k > 0) != max;
    const C2DPoint target = clockwiseQuarter ? C2DPoint(axis.Y(), -axis.X()) : C2DPoint(-axis.Y(), axis.X());
    const double theta = CentralAngle(start);
    const double turn =
        WrapInto(std::atan2(target.Y(), target.X()) - std::atan2(start.tangentY, start.tangentX), theta > 0);
    if (std::abs(turn) <= std::abs(theta)) {
        const double t = turn / theta;
        const double value = PointAt(start, t).Prod(axis);
        const double bestValue = best == 0 ? atStart : atEnd;
        if (max ? value > bestValue : value < bestValue) {
            best = t;
        }
    }
    return best;
}

} // namespace svgeom::geo2d
