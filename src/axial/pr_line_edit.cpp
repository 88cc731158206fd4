// Edits of a profile line: moving its ends, writing cross-sections back, breaking it in two.

#include "svgeom/axial/pr_line.h"
#include "svgeom/axial/pr_point.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/cm_line.h"

namespace svgeom {

int CPrLine::UpdateGeometry(int k, double value, ELineCreate create)
{
    int first = 0;
    if (HasStart(create) && m_pP) {
        first = m_pP->UpdateGeometry(k, value);
        if (first < 0) {
            return first;
        }
    }
    if (!HasEnd(create) || !m_pQ) {
        return first;
    }
    const int second = m_pQ->UpdateGeometry(k, value);
    return second < 0 || second > first ? second : first;
}

EModsResult CPrLine::ModifyEnd(bool first, const C2DPoint& pt, double s)
{
    CPrPoint* end = first ? m_pP : m_pQ;
    if (!end) {
        return eModsRejected;
    }
    return end->SetCrossectionAt(s, pt);
}

EModsResult CPrLine::SetCrossectionAt(double s, const CMLine& line)
{
    if (!m_pP || !m_pQ || !line.GetP() || !line.GetQ()) {
        return eModsRejected;
    }
    const EModsResult first = m_pP->SetCrossectionAt(s, *line.GetP());
    if (first < eModsNone) {
        return first;
    }
    const EModsResult second = m_pQ->SetCrossectionAt(s, *line.GetQ());
    if (second < eModsNone) {
        return second;
    }
    if (first >= eModsChanged || second >= eModsChanged) {
        SetModifiedFlag(true);
        return eModsChanged;
    }
    return eModsNone;
}

EModsResult CPrLine::SetCrossectionAt(double s, const Elemt* element)
{
    const auto* line = dynamic_cast<const CMLine*>(element);
    if (!line || !line->GetP() || !line->GetP()->IsModified()) {
        return eModsNone;
    }
    if (!m_pP) {
        return eModsRejected;
    }
    const EModsResult result = m_pP->SetCrossectionAt(s, *line->GetP());
    if (result >= eModsChanged) {
        SetModifiedFlag(true);
    }
    return result;
}

CPrLine* CPrLine::BreakAt(double t)
{
    if (!m_pBundle) {
        return nullptr;
    }
    // TODO(CLnLine): a new element from CreatePatch (its new first point non-smooth and
    // initialised, sharing Q) whose patch i blends this line's patch edges at t (GetEdgeCombination)
    // into the new point's pieces. Every interval is blended on work patches before anything of
    // this line is re-linked, so that a failure leaves the line as it was and frees the new element.
    static_cast<void>(t);
    return nullptr;
}

CPrLine* CPrLine::BreakAtPoint(C2DPoint& pt)
{
    CPrLine* second = Create();
    const ECoordType ct = GetCoordType();
    second->Construct(ct, eLineCreateStart);
    second->Copy(this, eLineCreateNoEnds);
    second->AttachBundle(m_pBundle);
    C2DPoint value(pt);
    if (ct == eCoordPolar) {
        value.ToPolar();
    }
    second->GetP()->Set(value.X(), value.Y());
    second->SetQ(m_pQ);
    m_pQ = second->GetP();
    SetModifiedFlag(true);
    return second;
}

} // namespace svgeom
