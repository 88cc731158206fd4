#pragma once
/// A triangle of three 3D corners. Corners run counter-clockwise about the normal
/// (b − a) × (c − a) unless a normal is given; side i joins corners i and i + 1.

#include "plane.h"
#include "segment.h"
#include "simpl_point.h"

namespace svgeom {

class MFrame;
class SimplIntersInfo;

class Triangle3D
{
public:
    /// How two triangles meet at a common side: undefined (a border), folded onto each other,
    /// turning positively or negatively about the side, or flat.
    enum ECorn
    {
        cornUndefined = 0,
        cornFolded = 1,
        cornPositive = 2,
        cornFlat = 3,
        cornNegative = 4
    };

    Triangle3D() = default;
    Triangle3D(const SMat& a, const SMat& b, const SMat& c) : m_corner{a, b, c} {}

    void SetVertex(int i, const SMat& p) { m_corner[i] = p; }
    const SMat& GetVertex(int i) const { return m_corner[i]; }
    /// A normal of the caller's (normalised) used instead of the corners' one; false for zero.
    bool SetNormal(const SMat& n);
    void ClearNormal() { m_bNormalGiven = false; }
    /// The given normal, else the unit (b − a) × (c − a); false for a degenerate triangle.
    bool GetNormal(SMat& out, const double* normal = nullptr) const;
    double GetArea() const;
    /// Side i as a segment from corner i to corner i + 1.
    Segment GetSide(int i) const { return Segment(m_corner[i], m_corner[(i + 1) % 3]); }
    /// Sends the three corners to the debugger output.
    void Dp() const;
    /// The angle at corner i, in [0, π]; −3π outside 0..2.
    double GetCornerAngle(int i) const;

    /// The weights of the corners that give p's projection onto the plane; false when degenerate.
    bool GetBaricentrCoords(const SMat& p, double* weights, const double* normal = nullptr) const;
    /// Origin corner 0, axis 0 along side 0, axis 2 the normal (the frame's own axis 2 with
    /// bKeepNormal); false when degenerate.
    bool GetFrame(MFrame& frame, bool bKeepNormal) const;

    /// Where p's projection lies: within tol of a corner, then of a side, else inside or outside.
    SimplPointBase::ELocn GetPointLocation(const SMat& p, const double* normal, double tol = kGeomTol) const;
    /// Locates sp with its own tolerance, filling place, index, side parameter and weights.
    SimplPointBase::ELocn GetPointLocation2(SimplPoint& sp, const double* normal) const;
    /// Outside when p lies farther than tolPlane from the plane, else `GetPointLocation(p, tol)`.
    SimplPointBase::ELocn GetPointLocation3(const SMat& p, const double* normal, double tolPlane, double tol) const;
    /// The side of the triangle's plane on which p lies.
    Plane::ELocn GetPtLocation3D(const SMat& p, const double* normal, double tol = kGeomTol) const;
    /// On a side or at a corner.
    static bool IsOnEdge(int locn);
    /// The location of a point against the two faces whose cross-section is a 2D corner, from the
    /// corner's point location: inside the corner is in front, on a side or the apex is on,
    /// outside is behind. Defined beside the corner (geo2d).
    static Plane::ELocn To3DLocn(int cornerPointLocation);

    /// The distance of p from the triangle, with the nearest point and where it lies.
    double Dist(const SMat& p, SMat* pNearest = nullptr, SimplPoint* sp = nullptr,
                const double* normal = nullptr) const;
    /// The side nearest to p's projection; when it lies within maxDist, p moves onto it and sp,
    /// when given, records the place. −1 for a degenerate triangle.
    int SnapToSides(SMat& p, double maxDist, SimplPoint* sp = nullptr) const;

    /// Where the segment meets the triangle, into info (its options decide what counts);
    /// answers the number of hits, 0 to 2.
    int CalcIntersectionSegment(const Segment& s, SimplIntersInfo& info, const double* normal = nullptr) const;
    /// Where an infinite line pierces the triangle; 0 or 1.
    int CalcIntersection(const Lineal& line, SimplIntersInfo& info, const double* normal = nullptr) const;
    /// The side through which the ray from the line's point along its direction, seen in the
    /// triangle's plane, leaves the triangle, with the exit point in p; −1 when it does not.
    int GetEdgePointIndirection(const Lineal& line, SMat& p, const double* normal = nullptr) const;
    /// The side through which the ray from start along ray, both in the triangle's plane with
    /// normal n, leaves the triangle: the farthest crossing more than 1e-10 ahead, into p; −1
    /// when there is none.
    int GetRayExit(const SMat& start, const SMat& ray, const SMat& n, SMat& p) const;

private:
    SMat m_corner[3];
    SMat m_normal;
    bool m_bNormalGiven = false;
};

} // namespace svgeom
