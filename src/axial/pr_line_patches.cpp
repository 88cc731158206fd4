// The patches of a profile line, one per knot interval, and the life cycle that keeps them in step
// with the bundle and the end points.

#include "svgeom/axial/bundle.h"
#include "svgeom/axial/pr_line.h"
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
    // TODO(CPrPoint): P's cross-section at s into the 2D line's first point, when both exist
    // (CPrPoint::GetCrossection(s, point, false, previous)); Q's into the second.
    static_cast<void>(s), static_cast<void>(previous);
    element.SetData(reinterpret_cast<DWORD_PTR>(static_cast<const CPrElem*>(this)));
    return true;
}

void CPrLine::UpdateState()
{
    m_patches.Create(GetIntervalCount(m_pBundle), this);
    // TODO(CPrPoint): patch i's first edge becomes P's swept line i (CPrPoint::GetLnPoint), its
    // second Q's; then GetLnAttrib(i, patch).
}

bool CPrLine::IsValid(bool full) const
{
    if (!m_pBundle) {
        return false;
    }
    // TODO(CPrPoint): P's and Q's IsValid(full) must hold, both on the line's bundle; with full, a
    // modified line is valid only when P or Q is modified.
    if (!m_pP || !m_pQ) {
        return false;
    }
    return !full || !Elemt::IsModified();
}

bool CPrLine::Init()
{
    if (IsInit()) {
        ClearSelected();
        // TODO(CPrPoint): P's selection is cleared too.
        return true;
    }
    // TODO(CPrPoint): Init(false) on P and Q.
    UpdateState();
    SetInit(true);
    return true;
}

bool CPrLine::IsModified(bool deep) const
{
    // TODO(CPrPoint): with deep, P's or Q's IsModified() counts as well.
    static_cast<void>(deep);
    return Elemt::IsModified();
}

bool CPrLine::IsModified(int k, ESide side) const
{
    // TODO(CPrPoint): eSideFirst P's IsModified(k, false); eSideSecond Q's; eSideEnd P's or Q's
    // IsModified(k + 1, true); otherwise P's or Q's IsModified(k, true).
    static_cast<void>(k), static_cast<void>(side);
    return false;
}

bool CPrLine::UpdateModifiedFlags(bool deep)
{
    // TODO(CPrPoint): with deep, the flag is set when P's or Q's UpdateModifiedFlags() reports a
    // change.
    static_cast<void>(deep);
    return Elemt::IsModified();
}

} // namespace svgeom
