/*
 * Measures the angle at one corner of a cell from the tangents of the two sides that meet there.
 */
#include "svgeom/surface/cells/cell_corner.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/surface/cells/cell_base.h"

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;

} // namespace

// Both tangents point away from the corner: a back along the previous side, b forward along this
// one.
bool CCorner::GetTangents(SMat& a, SMat& b) const
{
    const bool after = m_pCell->GetSideTangent(m_nCorner, true, b);
    return m_pCell->GetSideTangent(m_pCell->Wrap(m_nCorner - 1), false, a) && after;
}

double CCorner::GetAngle() const
{
    SMat a;
    SMat b;
    if (!GetTangents(a, b)) {
        return kNoAngle;
    }
    return a.Angle(b, kTolerance);
}

double CCorner::GetAngleOriented(const SMat& normal) const
{
    SMat a;
    SMat b;
    if (!GetTangents(a, b)) {
        return kNoAngle;
    }
    // The shift turns a signed angle into an opening: -kRulePi / 2 becomes kRulePi / 2, and
    // +kRulePi / 2 becomes 1.5 * kRulePi.
    return kRulePi + SMat::GetAngleOriented(a, b, normal);
}

int CCorner::GetNormalIndex() const
{
    return m_pCell->GetCornerNormalIndex(m_nCorner);
}

Cell1D* CCorner::GetCornerSide(bool bPrevious) const
{
    return m_pCell->GetCornerSide(m_nCorner, bPrevious);
}

} // namespace svgeom
