// The patches of a profile line, one per knot interval, and the life cycle that keeps them in step
// with the bundle and the end points.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/surface/lines/ln_line.h"

#include <algorithm>
#include <memory>

namespace svgeom {

namespace {

/// The number of knot intervals of the line's bundle; 0 without one.
int GetIntervalCount(const CBundle* bundle)
{
    // Intervals lie between neighbouring knots, so 5 valid knots give 4 patches. The clamp turns a
    // bundle with no knots into 0 intervals instead of -1.
    return bundle ? std::max(bundle->GetValidCount() - 1, 0) : 0;
}

} // namespace

CLnLineStrip::~CLnLineStrip()
{
    Clear();
}

// The strip owns its patches: each one is deleted before the array drops the pointers, so no
// pointer to a patch may be used after this call.
void CLnLineStrip::Clear()
{
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
    }
    RemoveAll();
}

// Keeps the present patches when the count already fits, so the caller has to refresh their
// contents, as UpdateState does. Any other count replaces them all: going from 4 to 5 intervals
// deletes four patches and makes five.
void CLnLineStrip::Create(int n, CPrLine* owner)
{
    if (GetSize() == n) {
        return;
    }
    Clear();
    SetSize(n);
    for (int i = 0; i < n; ++i) {
        // The patch gets no edge points of its own here; UpdateState then points its edges at
        // those of the end points.
        SetAt(i, owner->CreateLnElement(i, eLineCreateNoEnds));
    }
}

// Hands the patch over to the strip, which deletes it in Clear. An empty strip is sized to the
// interval count first, so that slot i exists.
void CPrLine::SetLnLine(int i, CLnLine* patch)
{
    if (m_patches.IsEmpty()) {
        m_patches.SetSize(GetIntervalCount(m_pBundle));
    }
    m_patches.SetAt(i, patch);
}

void CPrLine::MarkSingularKnots(int i, CLnLine* patch) const
{
    auto singularAt = [this](int k) {
        for (const CPrPoint* end : {m_pP, m_pQ}) {
            // The count is tested first because IsKnotSingular throws on an index outside its
            // flags.
            if (end && k < end->GetKnotFlagCount() && end->IsKnotSingular(k)) {
                return true;
            }
        }
        return false;
    };
    // Patch i runs from knot i to knot i + 1, and one singular end point is enough to mark that
    // knot's side.
    if (singularAt(i)) {
        patch->SetSingularity(kSingularKnot, true);
    }
    if (singularAt(i + 1)) {
        patch->SetSingularity(kSingularKnot, false);
    }
}

void CPrLine::GetLnAttrib(int i, CLnLine* patch) const
{
    MarkSingularKnots(i, patch);
    patch->AttachBundle(m_pBundle);
}

void CPrLine::GetLnLineAttrib(CLnLine* patch, int i)
{
    if (m_pP) {
        m_pP->GetLinePtAttrib(i, patch->GetEdgeP());
    }
    if (m_pQ) {
        m_pQ->GetLinePtAttrib(i, patch->GetEdgeQ());
    }
    MarkSingularKnots(i, patch);
}

// The caller receives ownership of the patch. Until the release, a throw while binding deletes it.
CLnLine* CPrLine::CreateLnElement(int i, ELineCreate create)
{
    auto patch = std::make_unique<CLnLine>();
    BindNewPatch(i, create, *patch);
    return patch.release();
}

void CPrLine::BindNewPatch(int i, ELineCreate create, CLnLine& patch) const
{
    GetLnAttrib(i, &patch);
    // The start option builds only the P edge, the end option only the Q edge. The patch takes
    // ownership of a point made here, and a missing end point leaves its edge unset.
    if ((create == eLineCreateStart || create == eLineCreateBothEnds) && m_pP) {
        patch.AdoptEdgeP(std::unique_ptr<CLnPoint>(m_pP->CreateLnPoint(i)));
    }
    if ((create == eLineCreateEnd || create == eLineCreateBothEnds) && m_pQ) {
        patch.AdoptEdgeQ(std::unique_ptr<CLnPoint>(m_pQ->CreateLnPoint(i)));
    }
    // GetLnAttrib attached the bundle before the edges existed; this repeats it with the edges in
    // place.
    patch.AttachBundle(m_pBundle);
}

CMLine* CPrLine::CreateCrossLine(ELineCreate create) const
{
    return new CMLine(create);
}

CMLine* CPrLine::CreateCrossection(double s, ELineCreate create) const
{
    // The line goes with a failure of the evaluation.
    std::unique_ptr<CMLine> line(CreateCrossLine(create));
    GetCrossection(s, *line, false);
    return line.release();
}

// Evaluates each end at s into the matching point of a CMLine, passing over an end that is missing
// on either side. An element of another type receives just the back reference, and the result is
// true in both cases.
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
    // The stored number is the address of the CPrElem base, which may differ from that of the
    // line, so a reader must cast it back to CPrElem and nothing else.
    element.SetData(reinterpret_cast<DWORD_PTR>(static_cast<const CPrElem*>(this)));
    return true;
}

void CPrLine::UpdateState()
{
    const int n = GetIntervalCount(m_pBundle);
    m_patches.Create(n, this);
    for (int i = 0; i < n; ++i) {
        CLnLine* patch = m_patches.GetAt(i);
        // An end point whose strip is shorter than the interval count leaves the surplus patches
        // without that edge: with 3 points for 4 intervals, patch 3 gets null.
        patch->SetEdgeP(m_pP && i < m_pP->GetStrip()->GetSize() ? m_pP->GetLnPoint(i) : nullptr);
        patch->SetEdgeQ(m_pQ && i < m_pQ->GetStrip()->GetSize() ? m_pQ->GetLnPoint(i) : nullptr);
        GetLnAttrib(i, patch);
    }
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
    // In a full check, a line flagged as modified needs a modified end point to account for it.
    // The reverse is allowed: an end may be modified while the line's own flag is down.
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
            // The end points go before UpdateState, which reads their strips. Passing false lets a
            // point that is already initialised return at once.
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

// The side picks what is asked about interval k: the first or second side asks P or Q about the
// interval itself, the end side asks both about knot k + 1, and any other value asks both about
// knot k.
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
        // Both ends are updated before the test; joining the calls with || would skip Q whenever P
        // reports a change.
        const bool first = m_pP && m_pP->UpdateModifiedFlags();
        const bool second = m_pQ && m_pQ->UpdateModifiedFlags();
        if (first || second) {
            Elemt::SetModifiedFlag(true);
        }
    }
    return Elemt::IsModified();
}

} // namespace svgeom
