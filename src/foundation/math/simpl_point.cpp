/*
 * Describes where a point lies on a triangle, compares it with the sides and snaps it to a corner
 * or side. Location and index are set together, and side numbers are wrapped into 0 to 2. Snapping
 * moves the point, then updates its location, side position and the flag telling whether the
 * barycentric weights are current.
 */
#include "svgeom/foundation/math/simpl_point.h"

#include "svgeom/foundation/math/triangle3d.h"

namespace svgeom {

void SimplPointBase::Construct()
{
    SetLocation(locnOutside, -1);
}

void SimplPointBase::SetLocation(ELocn locn, int index)
{
    m_eLocn = locn;
    m_nIndex = index;
}

bool SimplPoint::IsOnEdge(bool bStrict) const
{
    // A corner belongs to two sides, so it counts as an edge unless the test is strict.
    return m_eLocn == locnSide || (!bStrict && m_eLocn == locnCorner);
}

bool SimplPoint::IsSame2(const SimplPoint& other) const
{
    // Taking the looser tolerance makes the result independent of which point is asked.
    const double tol = m_dTol > other.m_dTol ? m_dTol : other.m_dTol;
    return m_eLocn == other.m_eLocn && m_nIndex == other.m_nIndex && m_pt.IsSame(other.m_pt, tol);
}

double SimplPoint::CalcDistToSide(int s, const Triangle3D& tri) const
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 becomes 2.
    return tri.GetSide(((s % 3) + 3) % 3).Dist(m_pt);
}

int SimplPoint::GetNearestSide(int k, const Triangle3D& tri, bool bPrev) const
{
    const int side = ((k % 3) + 3) % 3;
    // Adding 2 modulo 3 steps back by one side. On a tie, side k itself is kept.
    const int neighbour = (side + (bPrev ? 2 : 1)) % 3;
    return CalcDistToSide(neighbour, tri) < CalcDistToSide(side, tri) ? neighbour : side;
}

int SimplPoint::CalcNearestSide(const Triangle3D& tri) const
{
    int nearest = 0;
    for (int s = 1; s < 3; ++s) {
        if (CalcDistToSide(s, tri) < CalcDistToSide(nearest, tri)) {
            nearest = s;
        }
    }
    return nearest;
}

bool SimplPoint::StickToCornerModify(const Triangle3D& tri, int mode)
{
    int nearest = 0;
    for (int i = 1; i < 3; ++i) {
        if (m_pt.Dist(tri.GetVertex(i)) < m_pt.Dist(tri.GetVertex(nearest))) {
            nearest = i;
        }
    }
    // Unless mode is kStickAlways, a corner beyond the point's tolerance leaves the point
    // untouched.
    if (mode != kStickAlways && m_pt.Dist(tri.GetVertex(nearest)) > m_dTol) {
        return false;
    }
    m_pt = tri.GetVertex(nearest);
    SetLocation(locnCorner, nearest);
    // The corner is taken as the start of the side with the same index, so its parameter is 0.
    m_dSideParam = 0.0;
    m_dSideLength = tri.GetSide(nearest).GetLength();
    for (int i = 0; i < 3; ++i) {
        m_bary[i] = i == nearest ? 1.0 : 0.0;
    }
    m_bBaryComputed = true;
    return true;
}

bool SimplPoint::StickToSide(int k, const Triangle3D& tri)
{
    const int side = ((k % 3) + 3) % 3;
    const Segment segment = tri.GetSide(side);
    SMat foot;
    SegmentPoint where;
    if (segment.Dist(m_pt, &foot, &where) > m_dTol) {
        return false;
    }
    m_pt = foot;
    SetLocation(locnSide, side);
    m_dSideParam = where.m_dParam;
    m_dSideLength = where.m_dLength;
    // The point has moved to the foot, so weights computed earlier no longer belong to it.
    m_bBaryComputed = false;
    return true;
}

} // namespace svgeom
