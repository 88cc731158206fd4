#pragma once
/// A 3D segment from P to Q: a line whose parameter is the signed length from P.

#include "plane.h"
#include "svgeom/foundation/containers/strip_types.h"

namespace svgeom {

class RangeR1;
struct SegmentPoint;

class Segment : public Lineal
{
public:
    /// Where a point lies on the segment.
    enum ELocn
    {
        locnNone = 0,
        locnBetween = 1,
        locnStart = 2,
        locnEnd = 3,
        locnOff = 5
    };

    Segment() : Lineal(SMat(), SMat(0.0, 0.0, 1.0)) {}
    Segment(const SMat& p, const SMat& q) { Set(p, q); }

    /// Both ends; false when they are not more than 1e-10 apart (the segment is then kept,
    /// with no direction).
    bool Set(const SMat& p, const SMat& q);
    /// Moves P and keeps Q.
    bool SetP(const SMat& p) { return Set(p, m_q); }
    /// Moves Q and keeps P; with bKeepLength, Q goes to the point at the present length in the
    /// direction of q instead. False for a degenerate result.
    bool SetQ(const SMat& q, bool bKeepLength = false);
    const SMat& GetP() const { return m_point; }
    const SMat& GetQ() const { return m_q; }
    double GetLength() const { return m_length; }
    /// Q − P.
    SMat GetVector() const { return m_q - m_point; }
    /// Exchanges the ends.
    void SwapDirection();

    /// Start and end within tol, else between the ends within tol of the line, else off.
    ELocn GetLocation(const SMat& p, double tol = kGeomTol) const;
    /// The location of the segment with respect to a plane.
    Plane::ESegmLocn GetLocation(const Plane& plane, double tol = kGeomTol) const
    {
        return plane.GetSegmentLocation(m_point, m_q, tol);
    }

    /// The distance of p from the segment, with the nearest point and where it lies.
    double Dist(const SMat& p, SMat* pNearest, SegmentPoint* pInfo) const;
    double Dist(const SMat& p, SMat* pNearest = nullptr) const override { return Dist(p, pNearest, nullptr); }
    /// The distance between the segment and an infinite line: the nearest point on the segment,
    /// the one on the line, and where the first lies.
    double Dist(const Lineal& line, SMat* pNearest, SMat* pOnLine = nullptr, SegmentPoint* pInfo = nullptr) const;
    /// The distance between two segments, with the nearest points on each and where the first lies.
    double DistSegm(const Segment& other, SMat* pThis = nullptr, SMat* pOther = nullptr,
                    SegmentPoint* pInfo = nullptr) const;
    /// The square of `DistSegm`.
    double SquareDistSegment(const Segment& other) const;
    /// The nearest point of the segment to p; answers its distance.
    double FindNearestPoint(const SMat& p, SMat* pOut, SegmentPoint* pInfo = nullptr) const
    {
        return Dist(p, pOut, pInfo);
    }

    /// The crossing of two segments within tol: true with the point in p and where it lies on
    /// this segment, false for none, undetermined when they overlap along a common line or either
    /// is degenerate.
    ETri GetIntesection(const Segment& other, SMat& p, SegmentPoint* pInfo = nullptr, double tol = kGeomTol) const;
    /// The two segments lie on one line and overlap (more than a point); the overlap, as signed
    /// lengths along this segment, goes to pRange.
    bool GetCollinearIntersSet(const Segment& other, RangeR1* pRange = nullptr, double tol = kGeomTol) const;
    /// 1, with the crossing point in p, when the ends lie strictly on opposite sides of the plane
    /// (farther than tol); 0 otherwise.
    int GetIntersectionPlane(const Plane& plane, SMat& p, double tol = kGeomTol) const;

    /// The location code of a 2D line (`CMLine::ELocn`) for the same place; none becomes off.
    /// Defined in geo2d, beside the 2D line.
    static int LocSegmToMLine(ELocn locn);

    /// Where the point at signed length t lies: within tol of an end, else between them.
    void GetSegmentPoint(double t, SegmentPoint& out, double tol = kGeomTol) const;

private:
    SMat m_q = SMat(0.0, 0.0, 1.0);
    double m_length = 1.0;
};

/// Where a point found on a segment lies: its location, its signed length from P and the
/// segment's length. A parameter of −1 means none was recorded.
struct SegmentPoint
{
    Segment::ELocn m_eLocn = Segment::locnNone;
    double m_dParam = -1.0;
    double m_dLength = 0.0;
};

} // namespace svgeom
