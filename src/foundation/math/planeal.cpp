/*
 * Turns a line with an inward direction into the edge of a half-plane and compares two such
 * half-planes. Set clears the ready flag, so Init must succeed before GetOrientation can answer.
 */
#include "svgeom/foundation/math/planeal.h"

#include <cmath>

namespace svgeom {

void Planeal::Set(const SMat& point, const SMat& direction, const SMat& inward)
{
    Lineal::Set(point, direction);
    m_inward = inward;
    m_bHalfPlane = false;
}

bool Planeal::Init(bool bKeepInward)
{
    m_bHalfPlane = false;
    SMat inward = m_inward;
    // With bKeepInward the inward vector keeps its direction; otherwise its part along the line is
    // removed first.
    if (!IsValid() || !bKeepInward) {
        if (!IsValid() || !inward.MakeOrtho(m_direction, 0.0)) {
            return false;
        }
    }
    if (!inward.Normalize(kGeomTol * m_inward.Norm()) || !m_normal.CrossProdNormalized(m_direction, inward)) {
        return false;
    }
    m_inward = inward;
    m_bHalfPlane = true;
    return true;
}

Planeal::EOrientation Planeal::GetOrientation(const Planeal& other, double tol) const
{
    if (!m_bHalfPlane || !other.m_bHalfPlane) {
        return orientUndefined;
    }
    // For half-planes on one edge this is the sine of the angle between them, so 0 and 180 degrees
    // both count as coplanar.
    const double lean = m_normal.Prod(other.m_inward);
    if (std::fabs(lean) <= tol) {
        return orientCoplanar;
    }
    return lean > 0.0 ? orientFront : orientBehind;
}

} // namespace svgeom
