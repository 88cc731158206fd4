/*
 * Models a directed 3D segment as two end points with the length and unit direction derived from
 * them, and answers distance, projection and intersection queries. Set derives the length and
 * direction, and the queries that need a direction check the validity flag first. Positions along
 * the segment are signed lengths from the first point, and GetSegmentPoint turns such a position
 * into a start, end or between location. The intersection with another segment combines the
 * collinear overlap test with the closest points found by DistSegm.
 */
#include "svgeom/foundation/math/segment.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace svgeom {

bool Segment::Set(const SMat& p, const SMat& q)
{
    m_point = p;
    m_q = q;
    m_length = p.Dist(q);
    if (m_length > kGeomTol) {
        return SetDirection(q - p);
    }
    // Ends within kGeomTol of each other give no usable direction. The points and the length stay
    // stored, but the segment is marked invalid.
    m_direction = SMat();
    m_bValid = false;
    return false;
}

// With bKeepLength, q gives just the direction: from (0,0,0) with length 2, q = (5,0,0) puts the
// end at (2,0,0). A q that coincides with the first point returns false and changes nothing.
bool Segment::SetQ(const SMat& q, bool bKeepLength)
{
    if (!bKeepLength) {
        return Set(m_point, q);
    }
    SMat direction = q - m_point;
    if (!direction.Normalize(kGeomTol)) {
        return false;
    }
    return Set(m_point, m_point + direction * m_length);
}

void Segment::SwapDirection()
{
    std::swap(m_point, m_q);
    m_direction.SwapDirection();
}

Segment::ELocn Segment::GetLocation(const SMat& p, double tol) const
{
    // The start is tested before the end, so a point within tol of both counts as the start. An
    // invalid segment can match at its ends but nowhere between.
    if (m_point.Dist(p) <= tol) {
        return locnStart;
    }
    if (m_q.Dist(p) <= tol) {
        return locnEnd;
    }
    if (!m_bValid) {
        return locnOff;
    }
    SMat foot;
    const double t = FindPtToLineProjection(p, &foot);
    return t >= 0.0 && t <= m_length && foot.Dist(p) <= tol ? locnBetween : locnOff;
}

// Judges t alone and expects it within the segment, because a value well beyond either end would
// also come out as between.
void Segment::GetSegmentPoint(double t, SegmentPoint& out, double tol) const
{
    out.m_dParam = t;
    out.m_dLength = m_length;
    if (std::fabs(t) <= tol) {
        out.m_eLocn = locnStart;
    } else if (std::fabs(t - m_length) <= tol) {
        out.m_eLocn = locnEnd;
    } else {
        out.m_eLocn = locnBetween;
    }
}

double Segment::Dist(const SMat& p, SMat* pNearest, SegmentPoint* pInfo) const
{
    // Clamping turns the distance to the line into the distance to the segment. With length 4
    // along x from the origin, p = (6,3,0) projects to 6, is cut to 4, and its nearest point is
    // (4,0,0).
    const double t = m_bValid ? std::clamp((p - m_point).Prod(m_direction), 0.0, m_length) : 0.0;
    SMat nearest;
    GetPoint(t, nearest);
    if (pNearest) {
        *pNearest = nearest;
    }
    if (pInfo) {
        GetSegmentPoint(t, *pInfo);
    }
    return nearest.Dist(p);
}

double Segment::Dist(const Lineal& line, SMat* pNearest, SMat* pOnLine, SegmentPoint* pInfo) const
{
    // Seen along the line, the segment's distance is that of a 2D segment from a point.
    const SMat& e = line.GetDirection();
    SMat w = m_point - line.GetOrigin();
    SMat d = m_direction * m_length;
    w -= e * w.Prod(e);
    d -= e * d.Prod(e);
    const double square = d.SquareNorm();
    // Minimises |w + ratio·d|. A segment parallel to the line has no d left, all its points are
    // equally near, and the first one is taken.
    const double ratio = square > 0.0 ? std::clamp(-w.Prod(d) / square, 0.0, 1.0) : 0.0;
    const double t = ratio * m_length;
    SMat nearest;
    GetPoint(t, nearest);
    SMat onLine;
    line.FindPtToLineProjection(nearest, &onLine);
    if (pNearest) {
        *pNearest = nearest;
    }
    if (pOnLine) {
        *pOnLine = onLine;
    }
    if (pInfo) {
        GetSegmentPoint(t, *pInfo);
    }
    return nearest.Dist(onLine);
}

double Segment::DistSegm(const Segment& other, SMat* pThis, SMat* pOther, SegmentPoint* pInfo) const
{
    // Closest points of P1 + s·d1 and P2 + u·d2 for s, u in [0, 1].
    const SMat d1 = GetVector();
    const SMat d2 = other.GetVector();
    const SMat r = m_point - other.m_point;
    const double a = d1.SquareNorm();
    const double e = d2.SquareNorm();
    const double f = d2.Prod(r);
    double s = 0.0;
    double u = 0.0;
    // A segment without length acts as a point: its parameter stays 0 and the other one is a
    // clamped projection. When both have no length, the first points are compared.
    if (a == 0.0 && e != 0.0) {
        u = std::clamp(f / e, 0.0, 1.0);
    } else if (a != 0.0) {
        const double c = d1.Prod(r);
        if (e == 0.0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = d1.Prod(d2);
            const double denominator = a * e - b * b;
            // Parallel segments have a zero denominator. Starting from s = 0 is enough there,
            // since u is then derived from s.
            s = denominator > 0.0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
            u = (b * s + f) / e;
            // Once u is pinned to an end of the other segment, the old s is no longer the best, so
            // it is solved again for that end.
            if (u < 0.0) {
                u = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (u > 1.0) {
                u = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const SMat onThis = m_point + d1 * s;
    const SMat onOther = other.m_point + d2 * u;
    if (pThis) {
        *pThis = onThis;
    }
    if (pOther) {
        *pOther = onOther;
    }
    if (pInfo) {
        // s is a fraction of the segment, while SegmentPoint expects a length.
        GetSegmentPoint(s * m_length, *pInfo);
    }
    return onThis.Dist(onOther);
}

double Segment::SquareDistSegment(const Segment& other) const
{
    const double d = DistSegm(other);
    return d * d;
}

// Undefined means an invalid segment or a shared stretch, where no single point exists. Collinear
// segments that merely touch end to end still give eTriTrue. p is written on success alone.
ETri Segment::GetIntesection(const Segment& other, SMat& p, SegmentPoint* pInfo, double tol) const
{
    if (!m_bValid || !other.m_bValid || GetCollinearIntersSet(other, nullptr, tol)) {
        return eTriUndef;
    }
    SMat onThis;
    if (DistSegm(other, &onThis, nullptr, pInfo) > tol) {
        return eTriFalse;
    }
    p = onThis;
    return eTriTrue;
}

bool Segment::GetCollinearIntersSet(const Segment& other, RangeR1* pRange, double tol) const
{
    // The base class Dist measures to the unbounded line, which the other segment may leave this
    // one's range to follow.
    if (!m_bValid || !other.m_bValid || Lineal::Dist(other.m_point) > tol || Lineal::Dist(other.m_q) > tol) {
        return false;
    }
    const double t0 = FindPtToLineProjection(other.m_point);
    const double t1 = FindPtToLineProjection(other.m_q);
    // Intersects [0, length] with the other segment's range in either direction: length 5 against
    // 8 to 3 gives [3, 5].
    const double low = std::max(0.0, std::min(t0, t1));
    const double high = std::min(m_length, std::max(t0, t1));
    if (!(high - low > tol)) {
        return false;
    }
    if (pRange) {
        pRange->Set(low, high);
    }
    return true;
}

int Segment::GetIntersectionPlane(const Plane& plane, SMat& p, double tol) const
{
    const double a = plane.SignedDist(m_point);
    const double b = plane.SignedDist(m_q);
    const bool opposite = (a > tol && b < -tol) || (a < -tol && b > tol);
    if (!opposite) {
        return 0;
    }
    // The signed distances give the fraction of the way: 1 and -3 cross at 1/4. An end within tol
    // of the plane has already been answered with 0.
    p.Combine(m_point, m_q, a / (a - b));
    return 1;
}

} // namespace svgeom
