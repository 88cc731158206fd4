/*
 * Keeps a line in space as two scalar functions of the axial position, read as x and y or, when
 * the second is angle-valued, as radius and angle. The functions are created and owned here, or
 * borrowed as in a copy; the other methods use one pair of plain pointers in both cases. With a
 * bundle the axial interval runs between two neighbouring knots, chosen by the first function's
 * link; otherwise it is that function's own.
 */
#include "svgeom/surface/lines/ln_point.h"

#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CLnPoint, Line3D)

CLnPoint::CLnPoint() = default;

CLnPoint::CLnPoint(bool bOwn)
{
    if (bOwn) {
        CreateOwnedLines(-1, false);
    }
}

CLnPoint::CLnPoint(bool bOwn, int nLink)
{
    if (bOwn) {
        CreateOwnedLines(nLink, true);
    }
}

// The copy points at the same functions but takes no ownership, so it must not outlive the line
// that owns them.
CLnPoint::CLnPoint(const CLnPoint& other)
    : Line3D(other), m_pBundle(other.m_pBundle), m_pLines(other.m_pLines), m_pQ(other.m_pQ), m_pP(other.m_pP),
      m_bForceUpdate(other.m_bForceUpdate), m_cRegularity(other.m_cRegularity), m_bUpdated(other.m_bUpdated)
{}

CLnPoint::~CLnPoint() = default;

void CLnPoint::CreateOwnedLines(int link, bool withEnds)
{
    for (std::size_t i = 0; i < m_ownedLines.size(); ++i) {
        m_ownedLines[i] = withEnds ? std::make_unique<CAxiLine>(eScalarR1, link, eLineCreateOwnedEnds)
                                   : std::make_unique<CAxiLine>(link);
        m_pLines[i] = m_ownedLines[i].get();
    }
    m_bOwnLines = true;
}

int CLnPoint::GetBaseLink() const
{
    return m_pLines[0] ? m_pLines[0]->GetLink() : -1;
}

void CLnPoint::SetBaseLink(int link)
{
    for (CAxiLine* line : m_pLines) {
        if (line) {
            line->SetBaseLink(link);
        }
    }
}

ECoordType CLnPoint::GetCoordType() const
{
    return GetValueType() == eScalarS1 ? eCoordPolar : eCoordCartesian;
}

EScalarType CLnPoint::GetValueType() const
{
    return m_pLines[1] ? m_pLines[1]->GetValueType() : eScalarR1;
}

// Each arc-type function doubles the degree: none gives 1, one gives 2, two give 4.
int CLnPoint::GetDegree() const
{
    int degree = 1;
    for (const CAxiLine* line : m_pLines) {
        if (line && line->GetLineType() == eLineElemArc) {
            degree *= 2;
        }
    }
    return degree;
}

double CLnPoint::GetBaseBegin() const
{
    if (m_pBundle) {
        return m_pBundle->GetKnotValue(GetBaseLink());
    }
    return m_pLines[0] ? m_pLines[0]->GetBegin() : 0.0;
}

double CLnPoint::GetBaseEnd() const
{
    if (m_pBundle) {
        return m_pBundle->GetKnotValue(GetBaseLink() + 1);
    }
    return m_pLines[0] ? m_pLines[0]->GetEnd() : 1.0;
}

// The result is the element's modified flag, so it can be true from an earlier change even when c
// is the present value.
bool CLnPoint::SetSmooth(char c)
{
    if (c != m_cRegularity) {
        m_cRegularity = c;
        SetModifiedFlag(true);
    }
    return Elemt::IsModified();
}

} // namespace svgeom
