#pragma once
/// The geometry of a minor circular arc through two ends with a signed curvature, straight
/// segments (k = 0) and zero chords included, worked out on demand from the ends and curvature.
///
/// Local coordinates (ξ, η) have their origin at the chord's midpoint, ξ along the chord from P to
/// Q and η to its left. With c the chord, d = k·c/2 the diatricity (clamped to ±1) and w = √(1 − d²),
/// the carrier is the zero set of G(ξ, η) = k(ξ² + η² − c²/4) − 2wη, a circle through both ends
/// that degenerates into the chord's line for k = 0. The minor arc is the part of it with
/// |ξ| ≤ c/2 on the side of the chord away from the centre (k·η ≤ 0): k > 0 runs counter-clockwise
/// with its bulge on the right of the chord.

#include "svgeom/foundation/geo2d/c2d_point.h"

#include <array>

namespace svgeom::geo2d {

/// Snaps a diatricity within this of ±1 to ±1.
constexpr double kDiatricitySnap = 1e-10;
/// Distances and parameters closer than this count as equal.
constexpr double kGeomTolerance = 1e-10;

/// k·c/2 for curvature k and chord c, snapped to ±1 within `kDiatricitySnap`, not clamped.
double SnappedDiatricity(double k, double chord);
/// A finite curvature k whose snapped diatricity at `chord` is at most 1 + `slack` in size.
bool CurvatureFits(double k, double chord, double slack);

/// sin(a)/a, 1 at 0.
double Sinc(double a);
/// asin(d)/d, 1 at 0.
double AsinRatio(double d);

/// What every point and tangent of one arc shares, worked out once: the start tangent's turn from
/// the chord (−asin d), that tangent and the arc's length.
struct ArcStart
{
    double turn;
    double tangentX;
    double tangentY;
    double length;
};

class ArcFrame
{
public:
    /// The arc from p to q (Cartesian values) with curvature k.
    ArcFrame(const C2DPoint& p, const C2DPoint& q, double k);

    double Chord() const { return m_chord; }
    /// The curvature that the clamped diatricity gives; k itself for a zero chord.
    double Curvature() const { return m_k; }
    double Diatricity() const { return m_d; }
    /// The signed central angle, k times the length.
    double CentralAngle() const;
    /// As above, with `start` this arc's `Start()`.
    static double CentralAngle(const ArcStart& start) { return 2 * -start.turn; }
    double Length() const;
    bool IsStraight() const { return m_d == 0; }

    C2DPoint ToLocal(const C2DPoint& point) const;
    C2DPoint ToGlobal(double xi, double eta) const;
    /// A local direction turned into a global one.
    C2DPoint DirectionToGlobal(double xi, double eta) const;

    /// The start tangent and the length, for the queries below that take them.
    ArcStart Start() const;
    /// The point at the fraction t of the length (any real t follows the carrier).
    C2DPoint PointAt(double t) const { return PointAt(Start(), t); }
    /// As above, with `start` this arc's `Start()`.
    C2DPoint PointAt(const ArcStart& start, double t) const;
    /// The unit tangent at t; the chord's direction for a zero chord.
    C2DPoint TangentAt(double t) const { return TangentAt(Start(), t); }
    /// As above, with `start` this arc's `Start()`.
    C2DPoint TangentAt(const ArcStart& start, double t) const;
    /// The signed change of the tangent's angle from the first end to `point` on the carrier,
    /// divided by the central angle; the projection onto the chord for a straight arc.
    double ParamOf(const C2DPoint& point) const;
    /// As above, with `start` this arc's `Start()`.
    double ParamOf(const ArcStart& start, const C2DPoint& point) const;
    /// The unsigned distance from a global point to the carrier. `foot` takes the nearest point's
    /// (length, parameter) with `footAsParam`, else the point itself; the strict form answers −1
    /// when that point lies off the arc. `start`, when given, is this arc's `Start()`.
    double Project(const C2DPoint& point, C2DPoint* foot, bool footAsParam, bool strict,
                   const ArcStart* start = nullptr) const;

    /// G and its gradient at a local point.
    double Implicit(const C2DPoint& local) const;
    C2DPoint Gradient(const C2DPoint& local) const;
    /// The unsigned distance from a global point to the carrier.
    double CarrierDistance(const C2DPoint& point) const;
    /// The nearest point of the carrier.
    C2DPoint CarrierFoot(const C2DPoint& point) const;
    /// Whether a point of the carrier, given locally, lies on the minor arc.
    bool OnArc(const C2DPoint& local, double tol = kGeomTolerance) const;

    /// The points where the carrier meets the line a + s·v; with `segment` only those with s in
    /// [0, 1]; only points on the arc. A tangency is one point. Answers how many.
    int MeetLine(const C2DPoint& a, const C2DPoint& v, bool segment, std::array<C2DPoint, 2>& points) const;

    /// The parameter of the arc's point that is lowest (`max` false) or highest along the unit
    /// direction `axis`, an end or the bulge.
    double ExtremeParam(const C2DPoint& axis, bool max) const;

private:
    /// `ParamOf` of a straight arc or a zero chord, and of a curved arc with its start.
    double StraightParamOf(const C2DPoint& point) const;
    double CurvedParamOf(const ArcStart& start, const C2DPoint& point) const;

    /// A pair of coordinates, kept plain so that a frame is cheap to make and copy.
    struct Coords
    {
        double x;
        double y;
        C2DPoint Point() const { return C2DPoint(x, y); }
    };

    Coords m_p;
    Coords m_mid;
    Coords m_u; // unit chord direction
    double m_chord;
    double m_k;
    double m_d;
    double m_w;
};

} // namespace svgeom::geo2d
