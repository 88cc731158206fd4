// The patches of a profile line, one per knot interval, and the life cycle that keeps them in step
// with the bundle and the end points.

#include "svgeom/axial/bundle.h"
#include "svgeom/axial/pr_line.h"
#include "svgeom/axial/pr_point.h"
#include "svgeom/foundation/geo2d/cm_line.h"

#include <algorithm>

namespace svgeom {

namespace {

/// The number of knot intervals of the line's bundle; 0 without one.
int GetIntervalCount(const CBundle* bundle)
{
    return bundle ? std::max(bundle->GetValidCount() - 1, 0) : 0;
}

} // namespace

CLnLineStrip::~CLnLineStrip()
{
    Clear();
}

void CLnLineStrip::Clear()
{
    // TODO(CLnLine): every patch is deleted through its virtual destructor; until patches exist
    // the slots are all null.
    RemoveAll();
}

void CLnLineStrip::Create(int n, CPrLine* owner)
{
    if (GetSize() == n) {
        return;
    }
    Clear();
    SetSize(n);
    for (int i = 0; i < n; ++i) {
        SetAt(i, owner->CreateLnElement(i, eLineCreateNoEnds));
    }
}

void CPrLine::SetLnLine(int i, CLnLine* patch)
{
    if (m_patches.IsEmpty()) {
        m_patches.SetSize(GetIntervalCount(m_pBundle));
    }
    m_patches.SetAt(i, patch);
}

void CPrLine::GetLnAttrib(int i, CLnLine* patch) const
{
    // TODO(CLnLine): SetSingularity('0', true) when P or Q is singular at knot i, ('0', false) at
    // knot i + 1 (CPrPoint::IsKnotSingular); then the patch is attached to the bundle.
    static_cast<void>(i), static_cast<void>(patch);
}

void CPrLine::GetLnLineAttrib(CLnLine* patch, int i)
{
    // TODO(CLnLine): the patch's first edge is bound to P's coordinate pieces of interval i and its
    // second to Q's (CPrPoint::GetLinePtAttrib), then its singular knots are marked.
    static_cast<void>(patch), static_cast<void>(i);
}

CLnLine* CPrLine::CreateLnElement(int i, ELineCreate create)
{
    // TODO(CLnLine): a new CLnLine marked by GetLnAttrib(i); its first edge P's new swept line i
    // (CPrPoint::CreateLnPoint) for a start, its second Q's for an end; attached to the bundle.
    static_cast<void>(i), static_cast<void>(create);
    return nullptr;
}

CMLine* CPrLine::CreateCrossLine(ELineCreate create) const
{
    return new CMLine(create);
}

CMLine* CPrLine::CreateCrossection(double s, ELineCreate create) const
{
    CMLine* line = CreateCrossLine(create);
    GetCrossection(s, *line, false);
    return line;
}

bool CPrLine::GetCrossection(double s, Elemt& element, bool previous) const
{
    if (auto* line = dynamic_cast<CMLine*>(&element)) {
        if (m_pP && line->GetP()) {
            m_pP->GetCrossection(s, *line->GetP(), false, previous);
        }
        if (m_pQ && line->GetQ()) {
            m_pQ->GetCrossection(s, *line->GetQ(), false, previous);
        }
    }
    element.SetData(reinterpret_cast<DWORD_PTR>(static_cast<const CPrElem*>(this)));
    return true;
}

void CPrLine::UpdateState()
{
    m_patches.Create(GetIntervalCount(m_pBundle), this);
    // TODO(LnPointStrip): patch i's first edge becomes P's swept line i (CPrPoint::GetLnPoint),
    // its second Q's; then GetLnAttrib(i, patch).
}

bool CPrLine::IsValid(bool full) const
{
    if (!m_pBundle) {
        return false;
    }
    if (!m_pP || !m_pQ || !m_pP->IsValid(full) || !m_pQ->IsValid(full) || m_pP->GetBundle() != m_pBundle ||
        m_pQ->GetBundle() != m_pBundle) {
        return false;
    }
    return !full || !Elemt::IsModified() || m_pP->IsModified() || m_pQ->IsModified();
}

bool CPrLine::Init()
{
    if (IsInit()) {
        ClearSelected();
        if (m_pP) {
            m_pP->ClearSelected();
        }
        return true;
    }
    for (CPrPoint* end : {m_pP, m_pQ}) {
        if (end) {
            end->Init(false);
        }
    }
    UpdateState();
    SetInit(true);
    return true;
}

bool CPrLine::IsModified(bool deep) const
{
    if (deep && ((m_pP && m_pP->IsModified()) || (m_pQ && m_pQ->IsModified()))) {
        return true;
    }
    return Elemt::IsModified();
}

bool CPrLine::IsModified(int k, ESide side) const
{
    auto modified = [](const CPrPoint* end, int knot, bool point) { return end && end->IsModified(knot, point); };
    switch (side) {
    case eSideFirst:
        return modified(m_pP, k, false);
    case eSideSecond:
        return modified(m_pQ, k, false);
    case eSideEnd:
        return modified(m_pP, k + 1, true) || modified(m_pQ, k + 1, true);
    default:
        return modified(m_pP, k, true) || modified(m_pQ, k, true);
    }
}

bool CPrLine::UpdateModifiedFlags(bool deep)
{
    if (deep) {
        const bool first = m_pP && m_pP->UpdateModifiedFlags();
        const bool second = m_pQ && m_pQ->UpdateModifiedFlags();
        if (first || second) {
            Elemt::SetModifiedFlag(true);
        }
    }
    return Elemt::IsModified();
}

} // namespace svgeom
