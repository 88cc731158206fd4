/*
 * Measures points and segments against a plane and mirrors points and vectors through it.
 * Distances and locations come from the signed distance, positive in front, and a segment is
 * judged by its two end points alone. The formulas need m_direction to be a unit vector.
 */
#include "svgeom/foundation/math/plane.h"

#include "svgeom/foundation/math/segment.h"

#include <cmath>

namespace svgeom {

double Plane::Dist(const SMat& p, SMat* pFoot) const
{
    const double signedDist = SignedDist(p);
    if (pFoot) {
        *pFoot = p - m_direction * signedDist;
    }
    return std::fabs(signedDist);
}

Plane::ELocn Plane::GetPointLocation(const SMat& p, double tol) const
{
    if (!m_bValid) {
        return locnUndefined;
    }
    const double signedDist = SignedDist(p);
    if (std::fabs(signedDist) <= tol) {
        return locnOn;
    }
    return signedDist > 0.0 ? locnFront : locnBehind;
}

Plane::ESegmLocn Plane::GetSegmentLocation(const SMat& a, const SMat& b, double tol) const
{
    return GetSegmLocn(GetPointLocation(a, tol), GetPointLocation(b, tol));
}

Plane::ESegmLocn Plane::GetSegmentLocation(const Segment& segment, double tol) const
{
    return GetSegmentLocation(segment.GetP(), segment.GetQ(), tol);
}

Plane::ESegmLocn Plane::GetSegmLocn(ELocn a, ELocn b)
{
    if (a == locnUndefined || b == locnUndefined) {
        return segmUndefined;
    }
    if ((a == locnBehind && b == locnFront) || (a == locnFront && b == locnBehind)) {
        return segmCrossing;
    }
    // The ends are no longer on opposite sides, so an end on the plane gives way to the other: on
    // and front count as front.
    return ToSegmLocn(a == locnOn ? b : a);
}

void Plane::Mirror(SMat& p) const
{
    // A point 3 in front moves back by 6 and ends 3 behind.
    p -= m_direction * (2.0 * SignedDist(p));
}

void Plane::MirrorVector(SMat& v) const
{
    // A vector has no position, so only its part along the normal is reversed.
    v -= m_direction * (2.0 * v.Prod(m_direction));
}

} // namespace svgeom
