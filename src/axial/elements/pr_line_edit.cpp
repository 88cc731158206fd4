// Edits of a profile line: moving its ends, writing cross-sections back, breaking it in two.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/patch_info.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/surface/lines/ln_line.h"

#include <memory>
#include <vector>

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

namespace {

/// The patches of the part from the new point to Q, one per knot interval: each spans the old
/// patch's surface while the edge blend at t is written into the new point's pieces. Empty when an
/// interval refuses the blend.
std::vector<std::unique_ptr<CLnLine>> BlendIntervals(CPrLine& line, CPrPoint& point, double t, bool arc)
{
    std::vector<std::unique_ptr<CLnLine>> blended;
    for (int i = 0; i < line.GetLnLineCount(); ++i) {
        std::unique_ptr<CLnLine> patch(line.CreateLnElement(i, eLineCreateNoEnds));
        patch->SetEdgeP(line.GetLnLine(i)->GetEdgeP());
        patch->SetEdgeQ(line.GetQ()->GetLnPoint(i));
        CLnPoint work;
        point.GetLinePtAttrib(i, &work);
        if (!patch->GetEdgeCombination(t, &work, arc)) {
            return {};
        }
        blended.push_back(std::move(patch));
    }
    return blended;
}

/// Deletes a new element that did not come to be, with its new start point.
void DiscardBroken(CPrLine* created)
{
    CPrPoint* point = created->GetP();
    created->SetP(nullptr);
    created->SetQ(nullptr);
    created->Release();
    point->Release();
}

} // namespace

CPrLine* CPrLine::BreakAt(double t)
{
    // Without a bundle there is nothing to blend; the new element is not even made.
    if (!m_pBundle || !m_pQ) {
        return nullptr;
    }
    PatchInfo info;
    info.m_nPatchType = GetPatchType();
    info.m_nAxialElemTypeStart = GetAxialElemType();
    info.m_nNewPoints = PatchInfo::eNewPointsStart;
    info.m_nCoordType = GetCoordType();
    info.m_pOwner = m_pBundle;
    CPrLine* created = CreatePatch(info);
    created->Copy(this, eLineCreateNoEnds);
    CPrPoint* point = created->GetP();
    point->SetSmooth(false);
    point->Init(false);
    created->SetQ(m_pQ);

    // Every interval is blended before anything of this line is re-linked, so that a refusal
    // leaves the line as it was.
    std::vector<std::unique_ptr<CLnLine>> blended =
        BlendIntervals(*this, *point, t, info.m_nAxialElemTypeStart == eLineElemArc);
    if (static_cast<int>(blended.size()) != GetLnLineCount()) {
        DiscardBroken(created);
        return nullptr;
    }
    for (int i = 0; i < static_cast<int>(blended.size()); ++i) {
        CLnLine* patch = blended[static_cast<std::size_t>(i)].release();
        created->SetLnLine(i, patch);
        CLnPoint* swept = point->GetLnPoint(i);
        point->GetLinePtAttrib(i, swept);
        patch->SetEdgeP(swept);
        GetLnLine(i)->SetEdgeQ(swept);
        m_pQ->GetLinePtAttrib(i, patch->GetEdgeQ());
    }
    m_pQ = point;
    point->SetModifiedFlag(true);
    SetModifiedFlag(true);
    return created;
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
