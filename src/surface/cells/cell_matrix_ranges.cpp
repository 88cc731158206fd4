// The cell matrix's modified ranges: the run of modified cells in each strip, the cyclic run of
// strips that hold them, resets over those runs and marking.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/core/cell_set.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/surface/cells/cell_matrix.h"

#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

/// The two stages of a reset: what the patches report, then the cells' edges and vertices.
constexpr short kStagePatches = 0;
// StripModifications keeps this stage second for a reason that holds in the loops below too: they
// run a stage over their strips before starting the next one, so no strip reaches this stage while
// another still awaits the first.
constexpr short kStageCells = 1;
/// The level of a record-driven reset that names none.
constexpr EValidLevel kDefaultResetLevel = eValidLevelMove;

/// Whether each strip is modified at one knot interval, asked once per strip: asking resets the
/// strip's run of modified cells.
class StripModifications
{
public:
    // Each strip starts as eUnknown, so building the object asks nothing of the strips.
    StripModifications(CellMatrix& matrix, int k)
        : m_matrix(matrix), m_nK(k), m_states(matrix.GetStripCount(), eUnknown)
    {}

    // The first call for a strip searches it and stores the answer, and later calls read the
    // stored state. In a closed matrix of 4 strips with only strip 2 unmodified, a search from 0
    // asks about strip 2 once going backward and once going forward.
    bool operator()(int i)
    {
        State& state = m_states[static_cast<std::size_t>(i)];
        if (state == eUnknown) {
            state = m_matrix.FindModifiedRangeNat(i, m_nK, true) ? eModified : eClean;
        }
        return state == eModified;
    }

private:
    enum State : char
    {
        eUnknown,
        eModified,
        eClean,
    };

    CellMatrix& m_matrix;
    int m_nK;
    std::vector<State> m_states;
};

} // namespace

// Closes a search. An empty range together with m_bRangeOK means that nothing is modified, so
// later searches return false without asking the strips.
void CellMatrix::MarkRangeDone(bool any)
{
    if (!any) {
        m_range.Reset();
    }
    m_bRangeOK = true;
}

// The flag argument is ignored: the strip is always searched with true.
bool CellMatrix::FindModifiedRangeNat(int i, int k, bool /*bUpdate*/)
{
    return GetNatural(i)->FindModifiedRangeSel(k, true);
}

// Takes the span from the first to the last modified strip, including unmodified ones between
// them: strips 1 and 4 give 1 to 4. The span does not wrap, even when the matrix is closed.
bool CellMatrix::FindModifiedRange()
{
    if (m_bRangeOK) {
        return !m_range.IsEmpty();
    }
    int first = -1;
    int last = -1;
    for (int i = 0; i < GetStripCount(); ++i) {
        if (GetNatural(i)->FindModifiedRange()) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first >= 0) {
        m_range.Set(first, last);
    }
    MarkRangeDone(first >= 0);
    return first >= 0;
}

bool CellMatrix::FindModifiedRangePosn(double pos, bool bUpdate)
{
    // A finished search is reused whatever pos is; bUpdate then only refreshes the flags of the
    // strips in the range.
    if (m_bRangeOK) {
        if (m_range.IsEmpty()) {
            return false;
        }
        if (bUpdate) {
            UpdateModifiedFlags();
        }
        return true;
    }
    int first = -1;
    int last = -1;
    for (int i = 0; i < GetStripCount(); ++i) {
        if (GetNatural(i)->FindModifiedRangePosn(pos, bUpdate)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first >= 0) {
        m_range.Set(first, last);
    }
    MarkRangeDone(first >= 0);
    return first >= 0;
}

bool CellMatrix::FindModifiedRangeSel(CPrLine* e, int k, bool bUpdate)
{
    // With a finished range the callee returns before it reads the strip index, so 0 merely fills
    // the argument.
    if (m_bRangeOK) {
        return FindCrossModifiedRange(0, k, bUpdate);
    }
    // A negative index from GetNaturalInd becomes 0, which keeps the search clear of the index
    // exception below.
    const bool found = FindCrossModifiedRange(std::max(GetNaturalInd(e), 0), k, true);
    // Set for either result, and also after FindClosedCrossRange returns a full ring, where that
    // method leaves the flag unset.
    m_bRangeOK = true;
    return found;
}

bool CellMatrix::FindCrossModifiedRange(int nat, int k, bool bUpdate)
{
    if (m_bRangeOK) {
        if (m_range.IsEmpty()) {
            return false;
        }
        if (bUpdate) {
            UpdateModifiedFlags();
        }
        return true;
    }
    const int n = GetStripCount();
    // With no strips, any index is accepted and the search ends below with an empty range and
    // false.
    if (n > 0 && (nat < 0 || nat >= n)) {
        throw CInvalidArgException("no strip at this index");
    }
    if (n <= 1) {
        const bool modified = n == 1 && FindModifiedRangeNat(0, k, true);
        if (modified) {
            m_range.Set(0, 0);
        }
        MarkRangeDone(modified);
        return modified;
    }
    return m_bClosed ? FindClosedCrossRange(nat, k) : FindOpenCrossRange(nat, k);
}

// Grows one contiguous run around nat, or around the first modified strip above it. With strips 1,
// 2 and 4 of 6 modified, nat = 2 gives 1 to 2 and nat = 3 gives 4 to 4.
bool CellMatrix::FindOpenCrossRange(int nat, int k)
{
    const int n = GetStripCount();
    StripModifications modified(*this, k);
    int a = nat;
    int start = nat;
    if (!modified(nat)) {
        start = nat + 1;
        while (start < n && !modified(start)) {
            ++start;
        }
        if (start == n) {
            MarkRangeDone(false);
            return false;
        }
        a = start;
    } else {
        while (a > 0 && modified(a - 1)) {
            --a;
        }
    }
    int b = start;
    while (b + 1 < n && modified(b + 1)) {
        ++b;
    }
    m_range.Set(a, b);
    MarkRangeDone(true);
    return true;
}

// Works like the open search, but across the seam, so the first strip may have a higher index than
// the last. With strips 5, 0 and 1 of 6 modified, nat = 0 steps back to 5 and forward to 1, and
// the range is set as 5 to 1.
bool CellMatrix::FindClosedCrossRange(int nat, int k)
{
    const int n = GetStripCount();
    // The second modulo handles negative indices: for n = 6, -1 % 6 is -1, and adding 6 gives 5.
    auto wrap = [n](int i) { return ((i % n) + n) % n; };
    StripModifications modified(*this, k);
    int a = nat;
    int start = nat;
    if (!modified(nat)) {
        int step = 1;
        while (step < n && !modified(wrap(nat + step))) {
            ++step;
        }
        if (step == n) {
            MarkRangeDone(false);
            return false;
        }
        start = a = wrap(nat + step);
    } else {
        int step = 1;
        while (step < n && modified(wrap(nat - step))) {
            ++step;
        }
        if (step == n) {
            // Every strip: the next search computes the range again.
            m_range.SetFull(0);
            return true;
        }
        // The step that ended the loop hit an unmodified strip, so the run begins one strip after
        // it.
        a = wrap(nat - step + 1);
    }
    int b = start;
    while (wrap(b + 1) != a && modified(wrap(b + 1))) {
        b = wrap(b + 1);
    }
    m_range.Set(a, b);
    MarkRangeDone(true);
    return true;
}

bool CellMatrix::GetModifiedSet(EAspect aspect, CellSet& set)
{
    set.RemoveAll();
    std::unordered_set<const CellBase*> listed;
    bool added = false;
    for (int i = 0; i < GetStripCount(); ++i) {
        // The call stands left of the || so that it runs for every strip, even once added is true.
        // The shared listed set carries over from strip to strip.
        added = GetNatural(i)->GetModifiedSet(aspect, set, listed) || added;
    }
    return added;
}

bool CellMatrix::Reset(int first, int last, EValidLevel level)
{
    MMC record(eAttrSetCellRange, level, eModelElemNone);
    record.m_nCode = kMmcCellRangeMarker;
    record.m_nFirst = first;
    record.m_nLast = last;
    for (const short stage : {kStagePatches, kStageCells}) {
        record.m_nPass = stage;
        // One record serves all strips; only its pass number changes between the stages.
        for (int i = 0; i < GetStripCount(); ++i) {
            GetNatural(i)->Reset(&record);
        }
    }
    return true;
}

bool CellMatrix::Reset(MMC* m)
{
    // A null record, or an element for which no strip is found, ends in false with nothing reset.
    CCellStrip* cells = m ? GetStrip(dynamic_cast<CPrLine*>(m->m_pElem)) : nullptr;
    if (!cells) {
        return false;
    }
    const int first = static_cast<int>(m->m_cellRange.GetMin());
    const int last = static_cast<int>(m->m_cellRange.GetMax());
    const EValidLevel level = m->m_eValidLevel == eValidLevelNone ? kDefaultResetLevel : m->m_eValidLevel;
    cells->Reset(first, last, level);
    return true;
}

bool CellMatrix::Reset(EValidLevel level)
{
    // The results are stored separately because joining the calls with || would skip the second
    // stage whenever the first returned true.
    const bool patches = ResetEx(level, kStagePatches);
    const bool edges = ResetEx(level, kStageCells);
    if (patches || edges) {
        m_bModified = true;
    }
    // Returns the matrix flag, which may already have been true before this call.
    return m_bModified;
}

bool CellMatrix::ResetEx(EValidLevel level, short stage)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        CCellStrip* cells = GetNatural(i);
        if (cells->IsModified() && cells->ResetEx(level, stage)) {
            m_bModified = true;
        }
    }
    // The range is gone, and so is what it said: the next edit searches again.
    m_range.Reset();
    // Empty with the flag unset means not yet searched, unlike the state that MarkRangeDone(false)
    // leaves.
    m_bRangeOK = false;
    return m_bModified;
}

void CellMatrix::ResetModified(short stage)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->ResetModified(stage);
    }
}

void CellMatrix::ResetModified()
{
    ResetModified(kStagePatches);
    ResetModified(kStageCells);
}

// Needs the range from an earlier search; it does not search itself, and an empty range resets
// nothing.
void CellMatrix::ResetInModifiedRange()
{
    if (GetStripCount() == 0 || m_range.IsEmpty()) {
        return;
    }
    for (const short stage : {kStagePatches, kStageCells}) {
        ForEachInRange([stage](CCellStrip& cells) { cells.ResetModified(stage); });
    }
}

void CellMatrix::SetModifiedFlag(MMC* m, bool b)
{
    if (!m) {
        return;
    }
    if (m->m_eAttrSet == eAttrSetCellSet && m->m_eModelElem == eModelElemCellSet) {
        // GetModifiedSet empties the record's set before filling it, so whatever the caller had
        // put there is lost.
        GetModifiedSet(eAspectMesh, m->m_cellSet);
        m->m_cellSet.SetModifiedAll(b);
        m_bModified = b;
        return;
    }
    if (CCellStrip* cells = GetStrip(dynamic_cast<CPrLine*>(m->m_pElem))) {
        cells->SetModifiedFlag(m, b);
        m_bModified = b;
    }
}

void CellMatrix::SetModifiedFlag(bool b)
{
    const int n = GetStripCount();
    for (int i = 0; i < n; ++i) {
        GetNatural(i)->SetModifiedFlag(b);
        GetNatural(i)->SetModifiedLnPoints(true, b);
    }
    if (n > 0) {
        // Three strips make four line calls: one with true for each strip, and one with false for
        // the last.
        GetNatural(n - 1)->SetModifiedLnPoints(false, b);
    }
    m_bModified = b;
}

bool CellMatrix::UpdateModifiedFlags(int first, int last)
{
    // A negative last bound means through the last cell: with 10 cells, -1 becomes 9.
    if (last < 0) {
        last = GetCellCount() - 1;
    }
    for (int i = 0; i < GetStripCount(); ++i) {
        if (GetNatural(i)->UpdateModifiedFlags(first, last)) {
            m_bModified = true;
        }
    }
    return m_bModified;
}

bool CellMatrix::UpdateModifiedFlags()
{
    // Touches only the strips of the current range and drops their results, so the value returned
    // is the matrix flag as it stands.
    ForEachInRange([](CCellStrip& cells) { cells.UpdateModifiedFlags(); });
    return m_bModified;
}

} // namespace svgeom
