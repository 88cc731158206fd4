#pragma once
/// A 3D vector or point of three doubles. Its arithmetic is inline, as every mesher and builder
/// runs through it for each point.

#include "math_constants.h"

#include <cmath>
#include <string_view>

namespace svgeom {

class PCExBase;
namespace OG {
struct Vector;
} // namespace OG

class SMat
{
public:
    /// The zero vector.
    SMat() = default;
    SMat(double x, double y, double z) : m_v{x, y, z} {}
    /// From three doubles at p.
    explicit SMat(const double* p) : m_v{p[0], p[1], p[2]} {}

    /// Components counted from 0.
    double& operator[](int i) { return m_v[i]; }
    double operator[](int i) const { return m_v[i]; }
    /// Components counted from 1.
    double& operator()(int i) { return m_v[i - 1]; }
    double operator()(int i) const { return m_v[i - 1]; }
    double& Mat(int i) { return m_v[i - 1]; }
    double Mat(int i) const { return m_v[i - 1]; }

    double* GetBuffer() { return m_v; }
    const double* GetBuffer() const { return m_v; }
    /// Writes the three components to out.
    void GetDataCopy(double* out) const
    {
        out[0] = m_v[0];
        out[1] = m_v[1];
        out[2] = m_v[2];
    }
    void GetCoord(double* out) const { GetDataCopy(out); }

    void Set(double x, double y, double z)
    {
        m_v[0] = x;
        m_v[1] = y;
        m_v[2] = z;
    }
    void Set(const double* p) { Set(p[0], p[1], p[2]); }
    void SetValues(double x, double y, double z) { Set(x, y, z); }
    /// Takes three doubles at p.
    void Initze(const double* p) { Set(p); }
    /// Back to the zero vector.
    void Initze() { Set(0.0, 0.0, 0.0); }
    void Copy(const SMat& v) { *this = v; }
    /// From and into a legacy vector.
    void Copy(const OG::Vector& legacy);
    void CopyTo(OG::Vector& legacy) const;

    SMat& operator+=(const SMat& v)
    {
        for (int i = 0; i < 3; ++i) {
            m_v[i] += v.m_v[i];
        }
        return *this;
    }
    SMat& operator-=(const SMat& v)
    {
        for (int i = 0; i < 3; ++i) {
            m_v[i] -= v.m_v[i];
        }
        return *this;
    }
    SMat& operator*=(double s)
    {
        for (double& c : m_v) {
            c *= s;
        }
        return *this;
    }
    SMat& operator/=(double s)
    {
        for (double& c : m_v) {
            c /= s;
        }
        return *this;
    }
    SMat operator-() const { return SMat(-m_v[0], -m_v[1], -m_v[2]); }
    friend SMat operator+(SMat a, const SMat& b) { return a += b; }
    friend SMat operator-(SMat a, const SMat& b) { return a -= b; }
    friend SMat operator*(SMat a, double s) { return a *= s; }
    friend SMat operator*(double s, SMat a) { return a *= s; }
    friend SMat operator/(SMat a, double s) { return a /= s; }
    friend bool operator==(const SMat& a, const SMat& b)
    {
        return a.m_v[0] == b.m_v[0] && a.m_v[1] == b.m_v[1] && a.m_v[2] == b.m_v[2];
    }

    /// The dot product.
    double Prod(const SMat& v) const { return m_v[0] * v.m_v[0] + m_v[1] * v.m_v[1] + m_v[2] * v.m_v[2]; }
    /// (p − this)·(q − this).
    double ProdScalar(const SMat& p, const SMat& q) const;
    /// This becomes a × b (either may be this vector).
    SMat& CrossProd(const SMat& a, const SMat& b)
    {
        const SMat c(a.m_v[1] * b.m_v[2] - a.m_v[2] * b.m_v[1], a.m_v[2] * b.m_v[0] - a.m_v[0] * b.m_v[2],
                     a.m_v[0] * b.m_v[1] - a.m_v[1] * b.m_v[0]);
        *this = c;
        return *this;
    }
    /// This becomes a × b normalised; false, with the raw product kept, when it is not longer than tol.
    bool CrossProdNormalized(const SMat& a, const SMat& b, double tol = kGeomTol)
    {
        CrossProd(a, b);
        return Normalize(tol);
    }
    /// This becomes (1 − t)·a + t·b.
    SMat& Combine(const SMat& a, const SMat& b, double t);

    double Norm() const { return std::hypot(m_v[0], m_v[1], m_v[2]); }
    double SquareNorm() const { return Prod(*this); }
    double Dist(const SMat& p) const { return (p - *this).Norm(); }
    double SquareDist(const SMat& p) const { return (p - *this).SquareNorm(); }
    /// The largest coordinate difference.
    double DistMax(const SMat& p) const;
    /// Scales to unit length; false, unchanged, when the length is at most tol.
    bool Normalize(double tol = kGeomTol)
    {
        const double length = Norm();
        if (!(length > tol)) {
            return false;
        }
        *this /= length;
        return true;
    }
    /// The length is at most tol.
    bool IsZero(double tol = kGeomTol) const { return Norm() <= tol; }
    /// Every coordinate differs from v's by at most tol.
    bool Is(const SMat& v, double tol = kGeomTol) const { return DistMax(v) <= tol; }
    /// The distance to v is at most tol, or at most tol times the larger length when bRelative.
    bool IsSame(const SMat& v, double tol = kGeomTol, bool bRelative = false) const;
    /// Negates the vector.
    void SwapDirection() { *this = -*this; }

    /// The plain angle to v, in [0, π]; `kNoValue` when either is not longer than tol.
    double Angle(const SMat& v, double tol = kGeomTol) const;
    /// The angle at this point between the directions to a and to b.
    double Angle(const SMat& a, const SMat& b) const;
    /// The plain angle to v, signed by (this × v)·n, in (−π, π]: parallel 0, antiparallel π.
    /// `kNoValue` for a zero vector, or when the turn's axis is within 1e-10 of orthogonal to n.
    double GetAngleOrient(const SMat& v, const SMat& n) const;
    /// The angle from a to b, counter-clockwise about n, in (−π, π]; parallel is 0. Both are
    /// seen in the plane orthogonal to n; with a zero n the angle is the plain one.
    static double GetAngleOriented(const SMat& a, const SMat& b, const SMat& n);
    /// The sign of (this × a)·b as −1, 0 or +1, with a dead band relative to the lengths.
    int GetOrientation(const SMat& a, const SMat& b) const;
    /// 1 for (a × b)·n > 0, 0 for negative, −1 within the dead band.
    static int GetOrient(const SMat& a, const SMat& b, const SMat& n);
    /// (a × b)·c.
    static double MixProd(const SMat& a, const SMat& b, const SMat& c);

    /// v is parallel or antiparallel: the sine of their angle is at most tol. A zero vector is
    /// collinear with anything. With ratio, receives the signed length ratio |v| / |this|.
    bool IsCollinear(const SMat& v, double tol = kGeomTol, double* ratio = nullptr) const;
    /// v is collinear and points the other way.
    bool IsOpposite(const SMat& v, double tol = kGeomTol) const;
    /// The cosine of the angle to v is at most tol in magnitude.
    bool IsOrtho(const SMat& v, double tol = kGeomTol) const;
    /// Removes the component along v; false, unchanged, when v is not longer than tol.
    bool MakeOrtho(const SMat& v, double tol = kGeomTol);
    /// Removes the component along the normal n (the projection onto the plane through the
    /// origin orthogonal to n); false, unchanged, when n is not longer than tol.
    bool ProjectToPlane(const SMat& n, double tol = kGeomTol) { return MakeOrtho(n, tol); }
    /// A unit vector orthogonal to this one (any, but always the same for one input).
    void GetAnyOrthoVect(SMat& out) const;
    /// Turns right-handedly about the direction axis by angle radians; false for a zero axis.
    bool Rotate(const SMat& axis, double angle);

    /// Sends "name x, y, z" to the debugger output: ten decimals, or 17 significant digits with
    /// bFullPrecision; bCompact drops the padding, bNewLine ends the line.
    void Dump(bool bNewLine, bool bCompact, const char* name, bool bFullPrecision) const;
    /// The XML form: the three components as one value called name. A missing or malformed value
    /// leaves the vector as it was and answers false.
    bool PersistXML(PCExBase& pc, std::string_view name);

private:
    double m_v[3] = {0.0, 0.0, 0.0};
};

} // namespace svgeom
