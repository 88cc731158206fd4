/*
 * Provides angles, orientation tests, orthogonalisation, interpolation and rotation for 3D
 * vectors, with one class serving as both point and direction. Angles are in radians, and kNoValue
 * marks an undefined one where the method can report it. The triple product MixProd carries the
 * orientation tests. Collinearity, orthogonality and orientation tolerances are scaled by the
 * vector lengths, so the answers do not depend on size.
 */
#include "svgeom/foundation/math/smat.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

double SMat::ProdScalar(const SMat& p, const SMat& q) const
{
    // Dot product of the two vectors from this point, so it is negative when p and q are seen at
    // an obtuse angle.
    return (p - *this).Prod(q - *this);
}

// Works component by component, so a or b may be this vector itself. t = 0.25 between 0 and 8
// gives 2, and t outside 0 to 1 extrapolates.
SMat& SMat::Combine(const SMat& a, const SMat& b, double t)
{
    for (int i = 0; i < 3; ++i) {
        m_v[i] = (1.0 - t) * a.m_v[i] + t * b.m_v[i];
    }
    return *this;
}

double SMat::DistMax(const SMat& p) const
{
    return std::max({std::fabs(p.m_v[0] - m_v[0]), std::fabs(p.m_v[1] - m_v[1]), std::fabs(p.m_v[2] - m_v[2])});
}

bool SMat::IsSame(const SMat& v, double tol, bool bRelative) const
{
    // The scale never falls below 1, so a relative comparison of short vectors does not become
    // stricter than an absolute one.
    const double scale = bRelative ? std::max({1.0, Norm(), v.Norm()}) : 1.0;
    return Dist(v) <= tol * scale;
}

double SMat::Angle(const SMat& v, double tol) const
{
    if (IsZero(tol) || v.IsZero(tol)) {
        return kNoValue;
    }
    // atan2 of sine and cosine keeps full resolution near 0 and π, where acos loses it.
    return std::atan2(SMat().CrossProd(*this, v).Norm(), Prod(v));
}

double SMat::Angle(const SMat& a, const SMat& b) const
{
    return (a - *this).Angle(b - *this);
}

double SMat::GetAngleOrient(const SMat& v, const SMat& n) const
{
    if (IsZero(0.0) || v.IsZero(0.0) || n.IsZero(0.0)) {
        return kNoValue;
    }
    SMat axis;
    axis.CrossProd(*this, v);
    const double sine = axis.Norm();
    const double cosine = Prod(v);
    // Parallel vectors span no plane to orient, so the answer is 0 or π whatever n is.
    if (sine == 0.0) {
        return cosine > 0.0 ? 0.0 : kPi;
    }
    // Cosine between the rotation axis and n. Near zero, n lies in the plane of the two vectors
    // and cannot decide the sign.
    const double along = axis.Prod(n) / (sine * n.Norm());
    if (std::fabs(along) <= kOrientationTol) {
        return kNoValue;
    }
    const double angle = std::atan2(sine, cosine);
    return along > 0.0 ? angle : -angle;
}

double SMat::GetAngleOriented(const SMat& a, const SMat& b, const SMat& n)
{
    SMat unit = n;
    if (!unit.Normalize(0.0)) {
        // Without a usable n there is no sign to give, so the unsigned angle is returned, or 0
        // when that is undefined too.
        const double plain = a.Angle(b, 0.0);
        return plain == kNoValue ? 0.0 : plain;
    }
    // In the plane orthogonal to n: the sine is the triple product, the cosine the dot product
    // of the projections.
    const double sine = MixProd(a, b, unit);
    const double cosine = a.Prod(b) - a.Prod(unit) * b.Prod(unit);
    if (sine == 0.0 && cosine == 0.0) {
        return 0.0;
    }
    const double angle = std::atan2(sine, cosine);
    // A sine of negative zero makes atan2 return -π. Folding it to π keeps the result in (-π, π].
    return angle <= -kPi ? kPi : angle;
}

int SMat::GetOrientation(const SMat& a, const SMat& b) const
{
    const double m = MixProd(*this, a, b);
    const double scale = Norm() * a.Norm() * b.Norm();
    // The triple product grows with all three lengths, and so does the tolerance. A zero vector
    // therefore gives 0.
    if (std::fabs(m) <= kOrientationTol * scale) {
        return 0;
    }
    return m > 0.0 ? 1 : -1;
}

int SMat::GetOrient(const SMat& a, const SMat& b, const SMat& n)
{
    const int sign = a.GetOrientation(b, n);
    // Uses a different code from GetOrientation: 1 for positive, 0 for negative and -1 for
    // undecided.
    return sign == 0 ? -1 : (sign > 0 ? 1 : 0);
}

double SMat::MixProd(const SMat& a, const SMat& b, const SMat& c)
{
    return SMat().CrossProd(a, b).Prod(c);
}

bool SMat::IsCollinear(const SMat& v, double tol, double* ratio) const
{
    const double lengths = Norm() * v.Norm();
    if (lengths == 0.0) {
        if (ratio) {
            *ratio = 0.0;
        }
        return true;
    }
    const bool collinear = SMat().CrossProd(*this, v).Norm() <= tol * lengths;
    // The ratio satisfies v = ratio · this: (2,0,0) and (-6,0,0) give -3. It is left unwritten
    // when the vectors are not collinear.
    if (collinear && ratio) {
        const double length = Norm();
        *ratio = (Prod(v) >= 0.0 ? 1.0 : -1.0) * v.Norm() / length;
    }
    return collinear;
}

bool SMat::IsOpposite(const SMat& v, double tol) const
{
    // A zero vector counts as collinear, but its dot product is 0, so it is never opposite.
    return IsCollinear(v, tol) && Prod(v) < 0.0;
}

bool SMat::IsOrtho(const SMat& v, double tol) const
{
    const double lengths = Norm() * v.Norm();
    return lengths == 0.0 || std::fabs(Prod(v)) <= tol * lengths;
}

bool SMat::MakeOrtho(const SMat& v, double tol)
{
    const double square = v.SquareNorm();
    // The negated comparison also refuses a length that is not a number. v itself need not be a
    // unit vector, as the projection is divided by its square.
    if (!(std::sqrt(square) > tol)) {
        return false;
    }
    *this -= v * (Prod(v) / square);
    return true;
}

void SMat::GetAnyOrthoVect(SMat& out) const
{
    // Cross with the coordinate axis least aligned with this vector.
    const double ax = std::fabs(m_v[0]);
    const double ay = std::fabs(m_v[1]);
    const double az = std::fabs(m_v[2]);
    SMat helper;
    if (ax <= ay && ax <= az) {
        helper.Set(1.0, 0.0, 0.0);
    } else if (ay <= az) {
        helper.Set(0.0, 1.0, 0.0);
    } else {
        helper.Set(0.0, 0.0, 1.0);
    }
    // The cross product vanishes just for a zero vector, to which any direction is orthogonal. For
    // (0,0,5) the helper is x and the result is (0,1,0).
    if (!out.CrossProdNormalized(*this, helper, 0.0)) {
        out.Set(1.0, 0.0, 0.0);
    }
}

bool SMat::Rotate(const SMat& axis, double angle)
{
    SMat k = axis;
    if (!k.Normalize(0.0)) {
        return false;
    }
    // Rodrigues: v cos + (k × v) sin + k (k·v)(1 − cos).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const SMat kxv = SMat().CrossProd(k, *this);
    *this = *this * c + kxv * s + k * (k.Prod(*this) * (1.0 - c));
    return true;
}

} // namespace svgeom
