// A strip's modification state: which cells changed, the run of them an edit selects, resets,
// marking and the mesh updates over that run.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/cell_set.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/surface/cells/cell_strip.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/lines/ln_point.h"

#include <unordered_set>

namespace svgeom {

namespace {

/// The sides whose knot interval an edge reports modified, in the order they are asked.
constexpr ESide kEdgeSides[] = {eSideSecond, eSideFirst, eSideEnd, eSideStart};
/// The level at which a selected run of cells is reset.
constexpr EValidLevel kSelectedResetLevel = eValidLevelKeepsBox;
/// The stage of a reset that does both the patches and the cells' edges in one call.
constexpr short kStageAll = -1;

} // namespace

// Asks the cells alone; changes known only to the strip's line or to a patch are seen by the
// overload that takes an index.
bool CCellStrip::IsModified() const
{
    for (int k = 0; k < GetSize(); ++k) {
        if (GetAt(k)->IsModified()) {
            return true;
        }
    }
    return false;
}

// Asks the cell, then interval k of the strip's line, then the patch, and changes no flags.
bool CCellStrip::IsModified(int k) const
{
    CellQuad* cell = GetAt(k);
    if (cell->IsModified()) {
        return true;
    }
    if (m_pLine) {
        for (const ESide side : kEdgeSides) {
            if (m_pLine->IsModified(k, side)) {
                return true;
            }
        }
    }
    return cell->GetPatch() && cell->GetPatch()->IsModified();
}

bool CCellStrip::IsCellModified(int k, bool bUpdate)
{
    // With bUpdate the test also writes: it raises the flags of the cell, its edges and its swept
    // lines. It does not ask the strip's line, as IsModified(k) does.
    return bUpdate ? GetAt(k)->UpdateModifiedFlags() : IsModified(k);
}

// Cell from is itself tested first. A start outside the strip, as in an empty one, gives -1.
int CCellStrip::GetFirstModified(int from, bool bForward, bool bUpdate)
{
    const int step = bForward ? 1 : -1;
    for (int k = from; k >= 0 && k < GetSize(); k += step) {
        if (IsCellModified(k, bUpdate)) {
            return k;
        }
    }
    return -1;
}

int CCellStrip::GetFirstNonModified(int from, bool bForward, bool bUpdate)
{
    const int step = bForward ? 1 : -1;
    int k = from;
    for (; k >= 0 && k < GetSize(); k += step) {
        if (!IsCellModified(k, bUpdate)) {
            return k;
        }
    }
    // When no unmodified cell is found, the result is one step past the strip, so callers can use
    // it directly as a bound. With 5 cells all modified, a search from 2 gives 5 forward and -1
    // backward.
    return k < 0 ? -1 : GetSize();
}

bool CCellStrip::FindModifiedRange()
{
    const int first = GetFirstModified(0, true, false);
    if (first < 0) {
        ResetRange();
        return false;
    }
    m_nFirstMod = first;
    // The run spans the first to the last modified cell, including unchanged ones between: with
    // cells 2 and 5 modified it is 2 to 6, the end being exclusive.
    m_nEndMod = 1 + GetFirstModified(GetUpperBound(), false, false);
    return true;
}

bool CCellStrip::FindModifiedRangeSel(int k, bool bUpdate)
{
    // The search starts one cell before the selected one, where there is one: k = 4 starts at cell
    // 3, k = 0 at cell 0.
    const int first = GetFirstModified(k > 0 ? k - 1 : k, bUpdate);
    if (first < 0) {
        // No run: an end left from an earlier search would mesh clean cells again.
        ResetRange();
        return false;
    }
    m_nFirstMod = first;
    m_nEndMod = GetFirstNonModified(first, true, bUpdate);
    // Reset takes an inclusive last index, hence the -1. At this level CellQuad::Reset leaves the
    // mesh and the base class alone and can only touch the patch.
    Reset(m_nFirstMod, m_nEndMod - 1, kSelectedResetLevel);
    return true;
}

bool CCellStrip::FindModifiedRangePosn(double pos, bool bUpdate)
{
    if (!theState.m_pBase) {
        return false;
    }
    const int k = theState.m_pBase->FindLink(pos);
    if (k < 0 || k >= GetSize()) {
        ResetRange();
        return false;
    }
    m_nEndMod = GetFirstNonModified(k, true, bUpdate);
    // The run grows both ways from cell k. With cells 3, 4 and 5 modified and k = 4, the forward
    // search gives the end 6 and the backward one stops at 2, so the run starts at 3.
    m_nFirstMod = k >= 1 ? 1 + GetFirstNonModified(k - 1, false, bUpdate) : k;
    Reset(m_nFirstMod, m_nEndMod - 1, kSelectedResetLevel);
    // If neither cell k nor the one before it is modified, both bounds equal k, the run is empty
    // and the reset above did nothing.
    return m_nFirstMod >= 0 && m_nFirstMod < m_nEndMod;
}

// Cells already in the set are hashed first, so that none is appended twice. A caller that
// collects from several strips can keep the hash itself and use the other overload.
bool CCellStrip::GetModifiedSet(EAspect aspect, CellSet& set)
{
    std::unordered_set<const CellBase*> listed;
    for (POSITION pos = set.GetHeadPosition(); pos;) {
        listed.insert(set.GetNext(pos));
    }
    return GetModifiedSet(aspect, set, listed);
}

bool CCellStrip::GetModifiedSet(EAspect /*aspect*/, CellSet& set, std::unordered_set<const CellBase*>& listed)
{
    bool added = false;
    for (int k = m_nFirstMod; k >= 0 && k < m_nEndMod && k < GetSize(); ++k) {
        CellBase* cell = GetAt(k);
        if (listed.insert(cell).second) {
            set.AddTail(cell);
            added = true;
        }
    }
    return added;
}

bool CCellStrip::Reset(int first, int last, EValidLevel level)
{
    bool changed = false;
    for (int k = std::max(first, 0); k <= last && k < GetSize(); ++k) {
        // The call stands before the || so that it is made for each cell, even after one has
        // reported a change.
        changed = GetAt(k)->Reset(level, kStageAll) || changed;
    }
    return changed;
}

bool CCellStrip::Reset(MMC* m)
{
    if (!m) {
        return false;
    }
    // The message's own range and pass count only when both the code and the attribute set mark it
    // as a range message; otherwise the whole strip is reset in one go.
    const bool ranged = m->m_nCode == kMmcCellRangeMarker && m->m_eAttrSet == eAttrSetCellRange;
    const int first = ranged ? m->m_nFirst : 0;
    const int last = ranged ? m->m_nLast : GetUpperBound();
    const short stage = ranged ? m->m_nPass : kStageAll;
    bool changed = false;
    for (int k = std::max(first, 0); k <= last && k < GetSize(); ++k) {
        changed = GetAt(k)->Reset(m->m_eValidLevel, stage) || changed;
    }
    return changed;
}

bool CCellStrip::ResetEx(EValidLevel level, short stage)
{
    for (int k = 0; k < GetSize(); ++k) {
        if (GetAt(k)->Reset(level, stage)) {
            m_bModified = true;
        }
    }
    ResetRange();
    // The flag is not cleared first, so true may also come from an earlier change.
    return m_bModified;
}

void CCellStrip::ResetModified(short stage)
{
    for (int k = std::max(m_nFirstMod, 0); k < m_nEndMod && k < GetSize(); ++k) {
        GetAt(k)->Reset(eValidLevelMove, stage);
    }
}

// Gives null for an unset cell or one without a patch, which lets the callers skip it.
CLnPoint* CCellStrip::SweptLine(int k, bool bP) const
{
    const CellQuad* cell = GetAt(k);
    const CLnLine* patch = cell ? cell->GetPatch() : nullptr;
    if (!patch) {
        return nullptr;
    }
    return bP ? patch->GetEdgeP() : patch->GetEdgeQ();
}

void CCellStrip::ResetLnPoints(bool bP, EValidLevel level)
{
    for (int k = 0; k < GetSize(); ++k) {
        if (CLnPoint* line = SweptLine(k, bP)) {
            line->Reset(level);
        }
    }
}

void CCellStrip::SetModifiedFlag(MMC* m, bool b)
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->SetModifiedFlag(m, b);
    }
    // This overload also selects the whole strip as the run, whatever b is; the one without a
    // message leaves the run as it was.
    m_nFirstMod = 0;
    m_nEndMod = GetSize();
    m_bModified = b;
}

void CCellStrip::SetModifiedFlag(bool b)
{
    for (int k = 0; k < GetSize(); ++k) {
        GetAt(k)->SetModifiedFlag(b);
    }
    m_bModified = b;
}

void CCellStrip::SetModifiedLnPoints(bool bP, bool b)
{
    for (int k = 0; k < GetSize(); ++k) {
        if (CLnPoint* line = SweptLine(k, bP)) {
            line->SetModifiedFlag(b);
        }
    }
}

bool CCellStrip::UpdateModifiedFlags(int first, int last)
{
    // A negative first stands for the whole strip, and the last passed in is then ignored.
    if (first < 0) {
        first = 0;
        last = GetUpperBound();
    }
    for (int k = first; k <= last && k < GetSize(); ++k) {
        if (GetAt(k)->UpdateModifiedFlags()) {
            m_bModified = true;
        }
    }
    return m_bModified;
}

bool CCellStrip::UpdateModifiedFlags()
{
    // An empty run does not widen to the whole strip: no cell is asked and the present flag is
    // returned.
    return m_nEndMod > m_nFirstMod ? UpdateModifiedFlags(m_nFirstMod, m_nEndMod - 1) : m_bModified;
}

void CCellStrip::UpdateLnLineAttrib(CPrLine* e)
{
    if (!e) {
        return;
    }
    for (int k = 0; k < GetSize(); ++k) {
        e->GetLnLineAttrib(GetAt(k)->GetPatch(), k);
    }
}

bool CCellStrip::UpdateLnPointAttrib(CPrPoint* p, bool bP)
{
    if (!p) {
        return m_bModified;
    }
    for (int k = 0; k < GetSize(); ++k) {
        CLnPoint* line = SweptLine(k, bP);
        if (line && p->GetLinePtAttrib(k, line)) {
            m_bModified = true;
        }
    }
    return m_bModified;
}

void CCellStrip::UpdateMetricAttrib(int first, int last, EAspect aspect)
{
    for (int k = std::max(first, 0); k <= last && k < GetSize(); ++k) {
        // Unmodified cells are passed over here, whereas UpdateRange updates each cell of the run
        // without asking.
        if (GetAt(k)->IsModified()) {
            GetAt(k)->UpdateMetricAttrib(aspect);
        }
    }
}

void CCellStrip::UpdateMetricAttrib()
{
    UpdateMetricAttrib(0, GetUpperBound(), eAspectMesh);
}

void CCellStrip::UpdateRange(EAspect aspect)
{
    for (int k = std::max(m_nFirstMod, 0); k < m_nEndMod && k < GetSize(); ++k) {
        GetAt(k)->UpdateMetricAttrib(aspect);
    }
}

void CCellStrip::UpdateMeshModified(EAspect aspect)
{
    UpdateRange(aspect);
}

// The position is not used: the run must already have been chosen, for instance by
// FindModifiedRangePosn.
void CCellStrip::UpdateMeshPosn(double /*pos*/, EAspect aspect)
{
    UpdateRange(aspect);
}

void CCellStrip::UpdateMeshSel(int k, EAspect /*aspect*/)
{
    // The search comes first because the two calls below work on the run it stores. The aspect
    // passed in is ignored, and the cells are always updated for eAspectMesh.
    FindModifiedRangeSel(k, true);
    ResetModified(kStageAll);
    UpdateRange(eAspectMesh);
}

} // namespace svgeom
