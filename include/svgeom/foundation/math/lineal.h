#pragma once
/// A line by a point and a unit direction, parametrised by signed length from the point.

#include "smat.h"

namespace svgeom {

namespace OG {
struct Ray;
} // namespace OG

class Lineal
{
public:
    /// Where a point lies with respect to a directed line seen from a normal: on its left
    /// (counter-clockwise side), on it, or on its right; undefined for an invalid line.
    enum ELocation
    {
        locUndefined = 0,
        locLeft = 1,
        locOn = 2,
        locRight = 3
    };

    /// Through the origin along +z.
    Lineal() = default;
    /// Through point along direction, normalised; a zero direction leaves the line invalid.
    Lineal(const SMat& point, const SMat& direction) { Set(point, direction); }
    virtual ~Lineal() = default;
    Lineal(const Lineal&) = default;
    Lineal& operator=(const Lineal&) = default;

    /// Sets point and normalised direction; false, with the line invalid, for a zero direction.
    bool Set(const SMat& point, const SMat& direction);
    const SMat& GetOrigin() const { return m_point; }
    const SMat& GetDirection() const { return m_direction; }
    void SetOrigin(const SMat& point) { m_point = point; }
    /// Normalises the direction; false, with the line invalid, for a zero one.
    bool SetDirection(const SMat& direction);
    /// The direction is a unit vector; an invalid line is kept and copied as such.
    bool IsValid() const { return m_bValid; }
    void Copy(const Lineal& other) { *this = other; }
    /// From and into a legacy ray: the origin and the direction.
    void Copy(const OG::Ray& legacy);
    void CopyTo(OG::Ray& legacy) const;
    virtual void CopyTo(Lineal& other) const { other = *this; }
    /// Same point and direction within tol.
    bool IsSame(const Lineal& other, double tol = kGeomTol) const;

    /// The point at signed length t from the origin.
    void GetPoint(double t, SMat& out) const;
    /// The parameter of the foot of the perpendicular from p, which goes to pFoot when given.
    double FindPtToLineProjection(const SMat& p, SMat* pFoot = nullptr) const;
    /// The distance of p from the line, with the foot of the perpendicular in pFoot.
    virtual double Dist(const SMat& p, SMat* pFoot = nullptr) const;
    /// p lies within tol of the line.
    virtual bool Contains(const SMat& p, double tol = kGeomTol) const { return Dist(p) <= tol; }
    /// Sends the point and the direction to the debugger output.
    virtual void Pr() const;
    /// The side of the line on which p lies, in the plane through the line with normal n.
    ELocation GetPointLocn(const SMat& p, const SMat& n, double tol = kGeomTol) const;

    /// Projects p onto the plane through the line's own point orthogonal to its direction.
    void ProjectToPlane(SMat& p) const;
    /// Turns p right-handedly about the line by angle radians.
    void RotatePoint(SMat& p, double angle) const;
    void Translate(const SMat& v) { m_point += v; }
    /// Moves the point along the direction by signed length t.
    void Slide(double t);
    /// Aims the direction from the point at target; false, unchanged, when they coincide.
    bool DirectTowards(const SMat& target);
    void SwapDirection() { m_direction.SwapDirection(); }

    /// The plane through the point with the direction as normal: a·x + b·y + c·z + d = 0.
    void GetPlaneEquation(double* abcd) const;
    /// The reverse; false, with the line invalid, when (a, b, c) is zero.
    bool PlaneFromEquation(double a, double b, double c, double d);

protected:
    SMat m_point;
    SMat m_direction = SMat(0.0, 0.0, 1.0);
    bool m_bValid = true;
};

} // namespace svgeom
