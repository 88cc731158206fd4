// Editing a straight axial piece: end values, values inside the piece, splitting.

#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <cmath>

namespace svgeom {

namespace {

// A missing point is a rejection, while a point that reports no change gives eModsNone, so callers
// can tell the two apart.
EModsResult SetPointVal(CAxiPointBase* point, double v, bool push)
{
    if (!point) {
        return eModsRejected;
    }
    return point->SetVal(v, push) ? eModsChanged : eModsNone;
}

} // namespace

EModsResult CAxiLine::Mult(double /*f*/)
{
    return eModsNone;
}

EModsResult CAxiLine::ModifyEnd(bool atStart, double v, bool push)
{
    return SetPointVal(atStart ? m_pStart : m_pEnd, v, push);
}

EModsResult CAxiLine::SetCrossectionAt(double x, double v, bool push, bool /*nearest*/)
{
    // At a knot only that end takes the value, leaving the other end alone; elsewhere SetValAt
    // moves both.
    if (std::abs(x - GetBegin()) < kAxialTolerance) {
        return SetPointVal(m_pStart, v, push);
    }
    if (std::abs(x - GetEnd()) < kAxialTolerance) {
        return SetPointVal(m_pEnd, v, push);
    }
    return SetValAt(x, v, push, false);
}

EModsResult CAxiLine::SetValAt(double x, double v, bool push, bool /*nearest*/)
{
    if (!m_pStart || !m_pEnd) {
        return eModsRejected;
    }
    // Both ends shift by the same amount, which keeps the slope. With end values 1 and 3, asking
    // for 5 at the middle gives d = 3 and ends 4 and 6. Pieces sharing these points move with
    // them.
    const double d = v - GetFuncVal(x, false);
    if (std::abs(d) < kAxialTolerance) {
        return eModsNone;
    }
    m_pStart->ChangeVal(d, push);
    m_pEnd->ChangeVal(d, push);
    SetModifiedFlag(true);
    return eModsChanged;
}

EModsResult CAxiLine::Modify(double x, double v)
{
    if (!m_pStart || !m_pEnd) {
        return eModsRejected;
    }
    const double d = v - GetFuncVal(x, false);
    m_pStart->SetVal(m_pStart->GetVal(false) + d, false);
    m_pEnd->SetVal(m_pEnd->GetVal(false) + d, false);
    // The ends are written whatever the size of d, but only a shift above the tolerance marks the
    // piece and reports a change.
    if (std::abs(d) > kAxialTolerance) {
        SetModifiedFlag(true);
        return eModsChanged;
    }
    return eModsNone;
}

EModsResult CAxiLine::Modify(const C2DPoint& p)
{
    return Modify(p.X(), p.Y());
}

void CAxiLine::SetVal(double v)
{
    if (m_pStart) {
        m_pStart->SetVal(v, false);
    }
    if (m_pEnd) {
        m_pEnd->SetVal(v, false);
    }
}

std::unique_ptr<CAxiLine> CAxiLine::BreakAtPoint(double x)
{
    // The value must be read while m_pEnd is still the old end and the base still has the
    // undivided link, so the knot at x is inserted after this call. For ends 1 and 3 split midway,
    // t = 2 and the pieces run 1 to 2 and 2 to 3.
    const double t = GetFuncVal(x, false);
    std::unique_ptr<CAxiLine> tail = CreateAxiLine(GetValueType(), m_nLink + 1, eLineCreateStart);
    if (!tail->m_pStart) {
        return nullptr;
    }
    tail->m_pStart->SetVal(t, false);
    // The tail takes the old end before it is replaced here. The new point is then shared by both
    // pieces and owned by neither, so the caller must have it held elsewhere.
    tail->m_pEnd = m_pEnd;
    m_pEnd = tail->m_pStart;
    return tail;
}

} // namespace svgeom
