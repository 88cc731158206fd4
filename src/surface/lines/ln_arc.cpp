// Construction, wiring, modification state and edits of an arc patch.

#include "svgeom/surface/lines/ln_arc.h"
#include "cross_arc.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/mmc_codes.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CLnArc, CLnLine)

namespace {

constexpr double kTolerance = 1e-10;

} // namespace

CLnArc::CLnArc() = default;

CLnArc::CLnArc(ELineCreate mode)
{
    CreateEdges(mode, nullptr, false);
}

CLnArc::CLnArc(ELineCreate mode, int link) : CLnLine(mode, link)
{
    // In this mode the patch creates its own curvature function. The other methods go through
    // m_pCurvFunc, and the owning pointer keeps the object alive.
    if (mode == eLineCreateOwnedEnds) {
        m_pOwnedCurvFunc = std::make_unique<CAxiLine>(link, eLineCreateOwnedEnds);
        m_pCurvFunc = m_pOwnedCurvFunc.get();
    }
}

CLnArc::~CLnArc() = default;

void CLnArc::SetBaseLink(int link)
{
    CLnLine::SetBaseLink(link);
    if (m_pCurvFunc) {
        m_pCurvFunc->SetBaseLink(link);
    }
}

std::unique_ptr<CMLine> CLnArc::CreateCrossLine(ELineCreate mode) const
{
    return std::make_unique<CMArc>(mode);
}

bool CLnArc::IsModified() const
{
    return CLnLine::IsModified() || (m_pCurvFunc && m_pCurvFunc->IsModified());
}

bool CLnArc::IsModified(int side)
{
    if (CLnLine::IsModified(side)) {
        return true;
    }
    // The function runs along the patch, so its end points bear only on the bottom side (start
    // point) and the top side (end point).
    if (!m_pCurvFunc || (side != eSideBottom && side != eSideTop)) {
        return false;
    }
    const CAxiPointBase* point = side == eSideBottom ? m_pCurvFunc->GetStartPoint() : m_pCurvFunc->GetEndPoint();
    return point && point->IsModified();
}

void CLnArc::SetModifiedFlag(MMC* mmc, bool b)
{
    CLnLine::SetModifiedFlag(mmc, b);
    // The function's flag changes only when the context names the arc function's attributes; with
    // a null context only the base class acts.
    if (mmc && mmc->m_eAttrSet == eAttrSetArcFunction && m_pCurvFunc) {
        m_pCurvFunc->SetModifiedFlag(b);
    }
}

bool CLnArc::GetEdgeCombination(double r, CLnPoint* edge, bool bMiddle)
{
    if (!CLnLine::GetEdgeCombination(r, edge, bMiddle) || !m_pBundle) {
        return false;
    }
    const AxiBaseScope scope(m_pBundle);
    return StoreEdgeCross(edge, InteriorPosition(), r, true);
}

// Bends the patch towards a target point at ratio r: the cross-section's arc is fitted to the
// target, and the curvature it ends up with is handed to the function at the matching parameter.
// Only a CAxiArc can take the value; with another function, or none, the answer is eModsNone.
EModsResult CLnArc::Interpolate(double r, const C2DPoint& target, bool /*unused*/)
{
    auto* function = dynamic_cast<CAxiArc*>(m_pCurvFunc);
    if (!function) {
        return eModsNone;
    }
    surface::CrossArc cross;
    CMArc& arc = cross.arc;
    GetCrossSectionRatio(r, arc);
    arc.MakeNearest(target, false);
    // An arc that can't be built is rejected before the function is touched.
    if (!arc.Init()) {
        return eModsRejected;
    }
    // The function holds the radius of a radial arc: a straight cross-section has none to give.
    double value = arc.GetCurv();
    if (m_bRadial) {
        if (std::abs(value) < kTolerance) {
            return eModsRejected;
        }
        // A curvature of 0.25 is handed over as radius 4, which CurvatureAt inverts again on
        // reading.
        value = 1.0 / value;
    }
    const AxiBaseScope scope(m_pBundle);
    const EModsResult result = function->MakeNearestAt(RatioToParam(r), value, false);
    // This relies on the order of the enum's values: those below eModsNone are failures, and those
    // from eModsChanged up collapse into eModsChanged.
    if (result < eModsNone) {
        return eModsRejected;
    }
    return result >= eModsChanged ? eModsChanged : eModsNone;
}

} // namespace svgeom
