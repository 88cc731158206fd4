/*
 * Handles a point with a unit direction, read either as a line or as a plane whose normal is the
 * direction. Setting a direction normalizes it and records whether that worked, and the distance,
 * projection and plane methods rely on the unit length. Parameters along the line are therefore
 * true signed distances from the point.
 */
#include "svgeom/foundation/math/lineal.h"

#include <cmath>

namespace svgeom {

bool Lineal::Set(const SMat& point, const SMat& direction)
{
    m_point = point;
    return SetDirection(direction);
}

bool Lineal::SetDirection(const SMat& direction)
{
    m_direction = direction;
    // Tolerance 0 is meant to accept even very short vectors. On failure the direction becomes
    // zero, so no stale one remains.
    m_bValid = m_direction.Normalize(0.0);
    if (!m_bValid) {
        m_direction = SMat();
    }
    return m_bValid;
}

bool Lineal::IsSame(const Lineal& other, double tol) const
{
    return m_bValid == other.m_bValid && m_point.Is(other.m_point, tol) && m_direction.Is(other.m_direction, tol);
}

void Lineal::Pr() const
{
    m_point.Dump(false, true, "Lineal", false);
    m_direction.Dump(true, true, " along", false);
}

void Lineal::GetPoint(double t, SMat& out) const
{
    out = m_point + m_direction * t;
}

double Lineal::FindPtToLineProjection(const SMat& p, SMat* pFoot) const
{
    // For the point (0, 0, 0), direction (1, 0, 0) and p = (3, 4, 0), t is 3 and the foot is (3,
    // 0, 0), which makes Dist answer 4.
    const double t = (p - m_point).Prod(m_direction);
    if (pFoot) {
        GetPoint(t, *pFoot);
    }
    return t;
}

double Lineal::Dist(const SMat& p, SMat* pFoot) const
{
    SMat foot;
    // After a failed Set the direction is zero, so the foot falls on m_point and the result is the
    // distance to that point.
    FindPtToLineProjection(p, &foot);
    if (pFoot) {
        *pFoot = foot;
    }
    return foot.Dist(p);
}

Lineal::ELocation Lineal::GetPointLocn(const SMat& p, const SMat& n, double tol) const
{
    if (!m_bValid) {
        return locUndefined;
    }
    SMat left;
    if (!left.CrossProdNormalized(n, m_direction, 0.0)) {
        return locUndefined;
    }
    // With n = (0, 0, 1) and direction (1, 0, 0), left is (0, 1, 0); p = (0, 2, 0) seen from the
    // origin then gives 2, which is locLeft.
    const double side = (p - m_point).Prod(left);
    if (std::fabs(side) <= tol) {
        return locOn;
    }
    return side > 0.0 ? locLeft : locRight;
}

void Lineal::ProjectToPlane(SMat& p) const
{
    // Removes the part of the offset along the direction, leaving p in the plane through m_point.
    p -= m_direction * (p - m_point).Prod(m_direction);
}

void Lineal::RotatePoint(SMat& p, double angle) const
{
    SMat relative = p - m_point;
    relative.Rotate(m_direction, angle);
    p = m_point + relative;
}

void Lineal::Slide(double t)
{
    GetPoint(t, m_point);
}

bool Lineal::DirectTowards(const SMat& target)
{
    // Works on a local, so a target equal to the point leaves the old direction in place, whereas
    // SetDirection would clear it.
    SMat direction = target - m_point;
    if (!direction.Normalize(0.0)) {
        return false;
    }
    m_direction = direction;
    m_bValid = true;
    return true;
}

void Lineal::GetPlaneEquation(double* abcd) const
{
    abcd[0] = m_direction[0];
    abcd[1] = m_direction[1];
    abcd[2] = m_direction[2];
    // For the point (0, 0, 5) and direction (0, 0, 1) the equation is 0, 0, 1, -5.
    abcd[3] = -m_direction.Prod(m_point);
}

bool Lineal::PlaneFromEquation(double a, double b, double c, double d)
{
    SMat normal(a, b, c);
    // The length is needed because d is scaled like the normal: 0, 0, 2, -10 has length 2 and
    // gives the point (0, 0, 5).
    const double length = normal.Norm();
    if (!SetDirection(normal)) {
        m_point = SMat();
        return false;
    }
    // The point of the plane nearest to the global origin.
    m_point = m_direction * (-d / length);
    return true;
}

} // namespace svgeom
