// Modification state, validity and editing of a swept line.

#include "surface/base_scopes.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/surface/lines/ln_point.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// A quarter turn, as the axial rules write π.
constexpr double kQuarterTurn = 0.5 * kRulePi;

CAxiPointBase* EndPoint(const CAxiLine* line, bool bStart)
{
    return bStart ? line->GetStartPoint() : line->GetEndPoint();
}

} // namespace

bool CLnPoint::IsModified() const
{
    return Elemt::IsModified() || m_pLines[0]->IsModified() || m_pLines[1]->IsModified();
}

// Acts on the two functions; the element's own flag, which IsModified also reads, is not touched
// here.
void CLnPoint::DiscardModified()
{
    for (CAxiLine* line : m_pLines) {
        line->DiscardModified();
    }
}

void CLnPoint::PopModified()
{
    for (CAxiLine* line : m_pLines) {
        line->PopModified();
    }
}

// A change in the end point of either function is enough, and an absent end point counts as
// unchanged.
bool CLnPoint::IsEndModified(bool bStart) const
{
    return std::any_of(m_pLines.begin(), m_pLines.end(), [bStart](const CAxiLine* line) {
        const CAxiPointBase* point = EndPoint(line, bStart);
        return point && point->IsModified();
    });
}

void CLnPoint::SetEndModified(bool bStart, bool b)
{
    for (CAxiLine* line : m_pLines) {
        if (CAxiPointBase* point = EndPoint(line, bStart)) {
            point->SetModifiedFlag(b);
        }
    }
}

// The derivative is per axial unit in x and y, and each component is tested alone: with a tol of
// 10, (8, 8) is not singular while (11, 0) is.
bool CLnPoint::IsSingularEnd(bool bStart, double tol) const
{
    C2DPoint d;
    GetDerivatives(bStart ? GetBaseBegin() : GetBaseEnd(), d);
    return std::abs(d.X()) > tol || std::abs(d.Y()) > tol;
}

// Cartesian lines pass at once. For a polar line the radius may dip below zero by no more than the
// tolerance, and the angles are tested at the two ends.
bool CLnPoint::IsValid() const
{
    if (GetCoordType() != eCoordPolar) {
        return true;
    }
    const surface::OptionalBaseScope scope(m_pBundle);
    if (m_pLines[0]->GetMinVal(nullptr) < -kTolerance) {
        return false;
    }
    const double a0 = m_pLines[1]->GetPY();
    const double a1 = m_pLines[1]->GetQY();
    return S1::IsValid(std::min(a0, a1)) && S1::IsValid(std::max(a0, a1));
}

bool CLnPoint::IsValidGeometry() const
{
    for (const CAxiLine* line : m_pLines) {
        if (line && !line->IsValidGeometry()) {
            return false;
        }
    }
    return IsValid();
}

bool CLnPoint::MakeValid()
{
    const surface::OptionalBaseScope scope(m_pBundle);
    // Both calls are made before the results are joined, since a single || expression would skip
    // the second function once the first had changed.
    const bool changed0 = m_pLines[0]->MakeValid();
    const bool changed1 = m_pLines[1]->MakeValid();
    if (changed0 || changed1) {
        SetModifiedFlag(true);
    }
    return changed0 || changed1;
}

bool CLnPoint::SetCrossectionAt(double t, const C2DPoint& p, bool bCartesianInput)
{
    C2DPoint q(p);
    if (bCartesianInput && GetValueType() == eScalarS1) {
        q.ToPolar();
    }
    const surface::OptionalBaseScope scope(m_pBundle);
    const EModsResult r0 = m_pLines[0]->SetValAt(t, q.X(), true, false);
    const EModsResult r1 = m_pLines[1]->SetValAt(t, q.Y(), true, false);
    const bool changed = r0 >= eModsChanged || r1 >= eModsChanged;
    // A changed end is passed on to the object attached there, so that it counts as modified too.
    if (changed) {
        if (m_pP && IsEndModified(true)) {
            m_pP->SetModifiedFlag(true);
        }
        if (m_pQ && IsEndModified(false)) {
            m_pQ->SetModifiedFlag(true);
        }
    }
    return changed;
}

EModsResult CLnPoint::Modify(const SMat& v)
{
    // The third component is the axial position; ToRange brings it into the line's interval before
    // the functions are written.
    const double t = ToRange(v(3));
    if (!SetCrossectionAt(t, C2DPoint(v(1), v(2)), true)) {
        return eModsNone;
    }
    SetModifiedFlag(true);
    return eModsChanged;
}

EModsResult CLnPoint::Modify(const AxiPoint3D& a)
{
    SMat v;
    a.ToSMat(v);
    return Modify(v);
}

// Sets the angle at axial position p.X() so that the second coordinate reaches p.Y() with the
// radius kept: radius 2 and target 1 give asin(0.5), about 0.524, while a target of 3 gives a
// quarter turn. Cartesian lines are left alone.
EModsResult CLnPoint::Modify(const C2DPoint& p, const C2DPoint& /*unused*/)
{
    if (GetValueType() != eScalarS1) {
        return eModsNone;
    }
    const surface::OptionalBaseScope scope(m_pBundle);
    const double rho = m_pLines[0]->GetFuncVal(p.X(), false);
    // A target at or above the radius takes a quarter turn; one beyond the radius below takes the
    // nearest angle that reaches it, never the NaN of asin.
    double angle = -kQuarterTurn;
    if (p.Y() > rho - kTolerance) {
        angle = kQuarterTurn;
    } else if (p.Y() > -rho + kTolerance) {
        // Getting here takes a p.Y() between -rho + kTolerance and rho - kTolerance, which exists
        // only for a rho above the tolerance, so the division cannot meet zero.
        angle = std::asin(std::clamp(p.Y() / rho, -1.0, 1.0));
    }
    return m_pLines[1]->Modify(p.X(), angle);
}

EModsResult CLnPoint::Modify(const AxiPoint3D& a, const AxiPoint3D& /*unused*/)
{
    C2DPoint p;
    a.To2DPoint(p, true);
    return Modify(p, p);
}

// p is in the line's own coordinates and is not converted, unlike in SetCrossectionAt. If the
// second function rejects its value, the first has already been given its own.
EModsResult CLnPoint::SetCrossAt(double t, const C2DPoint& p, bool nearest)
{
    const surface::OptionalBaseScope scope(m_pBundle);
    const EModsResult r0 = m_pLines[0]->SetCrossectionAt(t, p.X(), false, nearest);
    if (r0 < eModsNone) {
        return eModsRejected;
    }
    const EModsResult r1 = m_pLines[1]->SetCrossectionAt(t, p.Y(), false, nearest);
    if (r1 < eModsNone) {
        return eModsRejected;
    }
    return r0 >= eModsChanged || r1 >= eModsChanged ? eModsChanged : eModsNone;
}

} // namespace svgeom
