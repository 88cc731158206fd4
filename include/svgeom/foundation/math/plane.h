#pragma once
/// A plane by a point and a unit normal; the normal points to its front.

#include "lineal.h"

namespace svgeom {

class Segment;
namespace OG {
struct Plane;
} // namespace OG

class Plane : public Lineal
{
public:
    using Lineal::Copy;
    using Lineal::CopyTo;
    /// From and into a legacy plane: the point and the normal.
    void Copy(const OG::Plane& legacy);
    void CopyTo(OG::Plane& legacy) const;
    /// Where a point lies: behind the plane (the side the normal points away from), on it or in
    /// front; undefined for an invalid plane.
    enum ELocn
    {
        locnUndefined = 0,
        locnBehind = 1,
        locnOn = 2,
        locnFront = 3
    };
    /// Where a segment lies: the point values, or crossing when its ends lie on opposite sides.
    enum ESegmLocn
    {
        segmUndefined = 0,
        segmBehind = 1,
        segmOn = 2,
        segmFront = 3,
        segmCrossing = 7
    };

    /// The plane z = 0 with normal +z.
    Plane() = default;
    /// a·x + b·y + c·z + d = 0; invalid when (a, b, c) is zero.
    Plane(double a, double b, double c, double d = 0.0) { PlaneFromEquation(a, b, c, d); }
    Plane(const SMat& point, const SMat& normal) : Lineal(point, normal) {}

    const SMat& GetNormal() const { return m_direction; }
    /// The signed distance of p, positive in front.
    double SignedDist(const SMat& p) const { return (p - m_point).Prod(m_direction); }
    /// The unsigned distance of p, with its projection onto the plane in pFoot.
    double Dist(const SMat& p, SMat* pFoot = nullptr) const override;
    ELocn GetPointLocation(const SMat& p, double tol = kGeomTol) const;
    /// The location of the segment from a to b.
    ESegmLocn GetSegmentLocation(const SMat& a, const SMat& b, double tol = kGeomTol) const;
    ESegmLocn GetSegmentLocation(const Segment& segment, double tol = kGeomTol) const;
    /// Combines the locations of two ends: crossing for opposite sides, a side over on, on for
    /// both on, undefined when either is.
    static ESegmLocn GetSegmLocn(ELocn a, ELocn b);
    static ESegmLocn ToSegmLocn(ELocn location) { return static_cast<ESegmLocn>(location); }
    /// The location of a segment against the two faces whose cross-section is a 2D corner, from
    /// the corner's segment location: the corner's interior, swept from one face through its
    /// normal to the other, is in front; on a side is on; crossing stays crossing. Defined beside
    /// the corner (geo2d).
    static ESegmLocn ToPlaneLocation(int cornerSegmentLocation);

    /// Reflects a point in the plane.
    void Mirror(SMat& p) const;
    /// Reflects a direction (the plane's orientation, not its position).
    void MirrorVector(SMat& v) const;
    /// The projection of p onto the plane.
    void Project(SMat& p) const { p -= m_direction * SignedDist(p); }
};

} // namespace svgeom
