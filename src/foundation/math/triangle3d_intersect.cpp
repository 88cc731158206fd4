/*
 * Intersects a triangle with a segment or an unbounded line, and finds the side through which a
 * direction leaves it. The intersection methods clear the hits, compute a signed length, let
 * GetPointLocation2 accept or reject the point, and store the count last. A segment lying in the
 * plane can give two hits but needs optionCoplanar, and a crossing at a segment's end needs
 * optionEnds. The exit search first brings the line into the triangle's plane.
 */
#include "svgeom/foundation/math/simpl_inters_info.h"
#include "svgeom/foundation/math/triangle3d.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

int Next(int i)
{
    return (i + 1) % 3;
}

/// Records hit k at signed length t along s; false when the point falls outside the triangle.
bool RecordHit(const Triangle3D& tri, const Segment& s, double t, const double* normal, SimplIntersInfo& info, int k)
{
    SimplPoint& hit = info.m_hit[k];
    hit = SimplPoint();
    s.GetPoint(t, hit.m_pt);
    // A rejected point remains in its slot, so callers must go by the hit count.
    if (tri.GetPointLocation2(hit, normal) == SimplPointBase::locnOutside) {
        return false;
    }
    if (info.GetOption(SimplIntersInfo::optionSnap)) {
        // The corner is tried first, since a point near a corner is near a side as well.
        if (!hit.StickToCornerModify(tri, SimplPoint::kStickInTolerance) && hit.m_eLocn == SimplPointBase::locnSide) {
            hit.StickToSide(hit.m_nIndex, tri);
        }
    }
    // The position on the segment keeps the original t, even when the hit itself was snapped.
    s.GetSegmentPoint(t, info.m_segPt[k]);
    return true;
}

/// The part [low, high] of the segment (signed lengths) inside the triangle's sides, all seen in
/// its plane; false when none is.
bool ClipInPlane(const Triangle3D& tri, const Segment& s, const SMat& n, double& low, double& high)
{
    low = 0.0;
    high = s.GetLength();
    for (int i = 0; i < 3; ++i) {
        // Inward normal of side i: positive on the triangle's side.
        const SMat inward = SMat().CrossProd(n, tri.GetVertex(Next(i)) - tri.GetVertex(i));
        const double start = (s.GetP() - tri.GetVertex(i)).Prod(inward);
        const double rate = s.GetDirection().Prod(inward);
        // A segment parallel to the side is wholly on one side of it: it is either rejected or
        // left uncut.
        if (rate == 0.0) {
            if (start < 0.0) {
                return false;
            }
            continue;
        }
        // The length of inward cancels in this quotient. With start -2 and rate 1 the segment
        // enters at 2, which raises low; a negative rate means it leaves, which lowers high.
        const double cross = -start / rate;
        if (rate > 0.0) {
            low = std::max(low, cross);
        } else {
            high = std::min(high, cross);
        }
    }
    return low <= high;
}

} // namespace

int Triangle3D::CalcIntersectionSegment(const Segment& s, SimplIntersInfo& info, const double* normal) const
{
    info.ResetHits();
    SMat n;
    if (!GetNormal(n, normal) || !s.IsValid()) {
        return 0;
    }
    const double a = (s.GetP() - m_corner[0]).Prod(n);
    const double b = (s.GetQ() - m_corner[0]).Prod(n);
    const double length = s.GetLength();
    // With both ends in the plane the crossing formula has nothing to divide by, so the segment is
    // clipped against the sides instead.
    if (std::fabs(a) <= kGeomTol && std::fabs(b) <= kGeomTol) {
        double low = 0.0;
        double high = 0.0;
        if (!info.GetOption(SimplIntersInfo::optionCoplanar) || !ClipInPlane(*this, s, n, low, high)) {
            return 0;
        }
        int count = RecordHit(*this, s, low, normal, info, 0) ? 1 : 0;
        // A clipped part no longer than kGeomTol counts as one point. The second hit goes to slot
        // count, so it fills slot 0 if the first was rejected.
        if (high - low > kGeomTol && RecordHit(*this, s, high, normal, info, count)) {
            ++count;
        }
        info.m_nCount = count;
        return count;
    }
    if ((a > kGeomTol && b > kGeomTol) || (a < -kGeomTol && b < -kGeomTol)) {
        return 0;
    }
    // The returns above rule out a = b. Heights 3 and -1 over length 8 give t = 3/4 · 8 = 6.
    double t = a / (a - b) * length;
    // An end within tolerance of the plane is taken as the hit itself, so rounding cannot push t
    // past the segment.
    if (std::fabs(a) <= kGeomTol) {
        t = 0.0;
    } else if (std::fabs(b) <= kGeomTol) {
        t = length;
    }
    const bool atEnd = t <= kGeomTol || t >= length - kGeomTol;
    if (atEnd && !info.GetOption(SimplIntersInfo::optionEnds)) {
        return 0;
    }
    info.m_nCount = RecordHit(*this, s, t, normal, info, 0) ? 1 : 0;
    return info.m_nCount;
}

int Triangle3D::CalcIntersection(const Lineal& line, SimplIntersInfo& info, const double* normal) const
{
    info.ResetHits();
    SMat n;
    if (!GetNormal(n, normal) || !line.IsValid()) {
        return 0;
    }
    const double rate = line.GetDirection().Prod(n);
    // A line parallel to the plane, or lying in it, gives no hit.
    if (std::fabs(rate) <= kGeomTol) {
        return 0;
    }
    // t may be negative, because the line extends both ways from its origin.
    const double t = -(line.GetOrigin() - m_corner[0]).Prod(n) / rate;
    SMat through;
    line.GetPoint(t, through);
    SimplPoint& hit = info.m_hit[0];
    hit = SimplPoint(through);
    if (GetPointLocation2(hit, normal) == SimplPointBase::locnOutside) {
        return 0;
    }
    // The line has no length: its parameter is the signed length from its point.
    SegmentPoint& where = info.m_segPt[0];
    where.m_dParam = t;
    where.m_dLength = 0.0;
    where.m_eLocn = std::fabs(t) <= kGeomTol ? Segment::locnStart : Segment::locnBetween;
    info.m_nCount = 1;
    return 1;
}

int Triangle3D::GetEdgePointIndirection(const Lineal& line, SMat& p, const double* normal) const
{
    SMat n;
    if (!GetNormal(n, normal) || !line.IsValid()) {
        return -1;
    }
    SMat direction = line.GetDirection();
    // A line perpendicular to the plane has no direction within it, hence no exit side.
    if (!direction.ProjectToPlane(n) || !direction.Normalize(kGeomTol)) {
        return -1;
    }
    const SMat origin = line.GetOrigin() - n * (line.GetOrigin() - m_corner[0]).Prod(n);
    return GetRayExit(origin, direction, n, p);
}

int Triangle3D::GetRayExit(const SMat& start, const SMat& ray, const SMat& n, SMat& p) const
{
    int exitSide = -1;
    // Ignores crossings behind the start or at it. The farthest crossing is wanted because a ray
    // starting outside meets the entry side first.
    double farthest = kGeomTol;
    for (int i = 0; i < 3; ++i) {
        const SMat a = m_corner[i];
        const SMat edge = m_corner[Next(i)] - a;
        // start + t·ray = a + u·edge, solved in the plane with the normal's help.
        const double denominator = SMat::MixProd(ray, edge, n);
        // The denominator grows with the edge, so the tolerance does too. This also skips edges
        // without length before the division by their norm below.
        if (std::fabs(denominator) <= kGeomTol * edge.Norm()) {
            continue;
        }
        const SMat w = a - start;
        // From (1,1,0) along x, the edge (4,0,0) to (4,4,0) gives t = 12/4 = 3 and u = 1/4, so the
        // crossing is (4,1,0).
        const double t = SMat::MixProd(w, edge, n) / denominator;
        const double u = SMat::MixProd(w, ray, n) / denominator;
        // Converts the tolerance from a length to a fraction of the edge, so that a ray through a
        // corner does not slip between two sides.
        const double slack = kGeomTol / edge.Norm();
        if (u >= -slack && u <= 1.0 + slack && t > farthest) {
            farthest = t;
            exitSide = i;
        }
    }
    // Without an exit side p keeps its old value.
    if (exitSide >= 0) {
        p = start + ray * farthest;
    }
    return exitSide;
}

} // namespace svgeom
