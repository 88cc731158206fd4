/*
 * Describes an arc of a great circle by two points on the unit sphere, the normal of its plane and
 * the angle turned about that normal from the first point to the second. Init derives normal and
 * angle from the points, while SetNormal imposes a normal and recomputes the angle. GetPoint then
 * rotates the first point by a fraction of the angle.
 */
#include "svgeom/foundation/shapes/segment_s2.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/shapes/s2.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(SegmentS2, Elemt, 1)

namespace {

/// Below this sine two directions are taken as parallel or opposite.
constexpr double kParallelSine = 1e-10;

/// The angle from a to b turning right-handedly about n, in [0, 2π).
double TurnAbout(const SMat& a, const SMat& b, const SMat& n)
{
    SMat cross;
    cross.CrossProd(a, b);
    double angle = std::atan2(cross.Prod(n), a.Prod(b));
    // From (1, 0, 0) to (0, 1, 0) the turn about (0, 0, 1) is a quarter; about (0, 0, -1) atan2
    // gives minus a quarter, which becomes three quarters.
    if (angle < 0.0) {
        angle += 2.0 * std::numbers::pi;
    }
    return angle;
}

} // namespace

void SegmentS2::Reverse()
{
    std::swap(m_pP, m_pQ);
    // Turning back about the opposite normal takes the same angle, so m_dAngle stays valid.
    m_normal.SwapDirection();
}

bool SegmentS2::SetNormal(const SMat& normal)
{
    SMat unit = normal;
    if (!unit.Normalize()) {
        return false;
    }
    m_normal = unit;
    if (m_pP && m_pQ) {
        m_dAngle = TurnAbout(m_pP->GetDirection(), m_pQ->GetDirection(), m_normal);
    }
    return true;
}

bool SegmentS2::Init()
{
    if (!m_pP || !m_pQ) {
        return false;
    }
    const SMat& p = m_pP->GetDirection();
    const SMat& q = m_pQ->GetDirection();
    SMat normal;
    // Equal or opposite points fix no plane; the normal held so far is then kept, and the result
    // is false.
    const bool planeKnown = normal.CrossProdNormalized(p, q, kParallelSine);
    if (planeKnown) {
        m_normal = normal;
    }
    m_dAngle = TurnAbout(p, q, m_normal);
    Elemt::Init();
    return planeKnown;
}

void SegmentS2::GetPoint(double t, SMat& out) const
{
    out = m_pP ? m_pP->GetDirection() : SMat(0.0, 0.0, 1.0);
    out.Rotate(m_normal, t * m_dAngle);
}

// Moves from the direction of a to that of b at constant angular speed; orthogonal inputs with t =
// 0.5 meet at 45 degrees.
SMat& SegmentS2::GetCombination(const SMat& a, const SMat& b, double t, SMat& out)
{
    SMat ua = a;
    SMat ub = b;
    if (!ua.Normalize() || !ub.Normalize()) {
        // Without two usable directions there is no angle to divide, so a plain linear mix is
        // taken.
        out.Combine(a, b, t);
        out.Normalize();
        return out;
    }
    SMat axis;
    if (!axis.CrossProdNormalized(ua, ub, kParallelSine)) {
        if (ua.Prod(ub) > 0.0) {
            out = ua;
            return out;
        }
        // Opposite: any great circle through both will do; take one orthogonal to a.
        SMat ortho;
        ua.GetAnyOrthoVect(ortho);
        axis.CrossProd(ua, ortho);
    }
    SMat cross;
    cross.CrossProd(ua, ub);
    // atan2 of sine and cosine stays accurate near 0 and a half turn, where an arc cosine would
    // lose digits.
    const double angle = std::atan2(cross.Norm(), ua.Prod(ub));
    out = ua;
    out.Rotate(axis, t * angle);
    return out;
}

void SegmentS2::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_normal[0] << m_normal[1] << m_normal[2];
        return;
    }
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    ar >> x >> y >> z;
    // The angle is not stored; it is recomputed here if both points are already set.
    SetNormal(SMat(x, y, z));
}

} // namespace svgeom
