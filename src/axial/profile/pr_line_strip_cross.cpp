// The profile strip's planar cross-sections at an axial position, and the extents and ranges
// that they give.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/foundation/math/range2d.h"

#include <cmath>
#include <memory>

namespace svgeom {

namespace {

// Turns the strip into its planar chain of lines and arcs at one axial position, and derives
// extents, angular ranges and permitted coordinate ranges from such sections. CreateCrossection
// builds new elements, while GetCrossection reuses the caller's chain when its counts and kinds
// still match, rebuilds it otherwise, and then fills in the coordinates. A variant for a single
// element refreshes only that element and, for a point, what adjoins it. The coordinate ranges of
// a point next to an arc are worked out on the shared work arc m_arcTemp, which each such call
// overwrites.
bool IsArc(const CPrLine* line)
{
    return line && line->IsKindOf(RUNTIME_CLASS(CPrArc));
}

int CrossKind(const CPrLine* line)
{
    return IsArc(line) ? MLineStrip::eKindArc : MLineStrip::eKindLine;
}

/// Empties a cross-section, which may have been closed before, for a new chain.
void ClearCrossection(MLineStrip& ms)
{
    ms.ClearAll();
    ms.SetClosed(eTriUndef);
}

} // namespace

// Points are shared between neighbours, so each element makes only the ends that do not exist yet:
// the first both, later ones their end, and the last of a closed strip none. Three lines give 2 +
// 1 + 1 = 4 points when open and 2 + 1 + 0 = 3 when closed.
void PrLineStrip::CreateCrossection(double t, MLineStrip& ms) const
{
    ClearCrossection(ms);
    if (IsConnector()) {
        C2DPoint* point = ms.AddPoint(0.0, 0.0, MLineStrip::eKindLine, false);
        m_listConn.GetHead()->GetCrossection(t, *point);
        return;
    }
    const bool closed = IsClosed();
    ELineCreate mode = eLineCreateBothEnds;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CPrLine* line = GetNext(pos);
        // GetNext has already advanced, so a null position means that this line is the last.
        if (!pos && closed) {
            mode = eLineCreateNoEnds;
        }
        std::unique_ptr<CMLine> element(line->CreateCrossection(t, mode));
        // The section owns the element only once it has accepted it; until then the unique_ptr
        // does.
        if (ms.AddLine(element.get())) {
            element.release();
        } else {
            // A refused element leaves behind the ends it made.
            if (mode == eLineCreateBothEnds) {
                delete element->GetP();
            }
            if (mode != eLineCreateNoEnds) {
                delete element->GetQ();
            }
        }
        mode = eLineCreateEnd;
    }
    ms.Init();
}

// Tells whether a section can be refilled in place. Comparing both counts also separates open from
// closed: 4 lines have 5 points in one case and 4 in the other. The kinds must then agree position
// by position, since a line element cannot hold an arc's bend.
bool PrLineStrip::MatchesCrossection(const MLineStrip& ms) const
{
    if (ms.GetCount() != GetCount() || ms.GetConnectorCount() != m_listConn.GetCount()) {
        return false;
    }
    POSITION mine = GetHeadPosition();
    for (POSITION theirs = ms.GetHeadPosition(); theirs && mine;) {
        const bool arc = ms.GetNext(theirs)->IsKindOf(RUNTIME_CLASS(CMArc));
        if (arc != IsArc(GetNext(mine))) {
            return false;
        }
    }
    return true;
}

// Lays down a start point and one further point per line, all at the origin, each with the kind of
// its line. The real coordinates come from FillCrossection, which GetCrossection calls next.
void PrLineStrip::RebuildCrossection(double t, MLineStrip& ms, bool previous) const
{
    ClearCrossection(ms);
    C2DPoint* start = ms.AddPoint(0.0, 0.0, MLineStrip::eKindLine, false);
    if (IsEmpty() && !m_listConn.IsEmpty()) {
        m_listConn.GetHead()->GetCrossection(t, *start, false, previous);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        ms.AddPoint(0.0, 0.0, CrossKind(GetNext(pos)), false);
    }
}

// Expects a section whose elements correspond to the lines one to one. It stops with false at the
// first line that cannot give its section, with the elements before it already rewritten; a strip
// without lines succeeds.
bool PrLineStrip::FillCrossection(double t, MLineStrip& ms, bool previous) const
{
    if (IsEmpty()) {
        if (!m_listConn.IsEmpty() && ms.GetConnectorCount() > 0) {
            m_listConn.GetHead()->GetCrossection(t, *ms.GetConnector(0), false, previous);
        }
        return true;
    }
    POSITION target = ms.GetHeadPosition();
    for (POSITION pos = GetHeadPosition(); pos && target;) {
        if (!GetNext(pos)->GetCrossection(t, *ms.GetNext(target), previous)) {
            return false;
        }
    }
    // The last point of an open chain is written separately; a closed chain ends at its first
    // point.
    if (!IsClosed() && GetTail()->GetQ() && ms.GetTail()->GetQ()) {
        GetTail()->GetQ()->GetCrossection(t, *ms.GetTail()->GetQ(), false, previous);
    }
    return true;
}

bool PrLineStrip::GetCrossection(double t, MLineStrip& ms, bool previous) const
{
    if (!MatchesCrossection(ms)) {
        RebuildCrossection(t, ms, previous);
    }
    return FillCrossection(t, ms, previous);
}

bool PrLineStrip::GetCrossection(CPrElem* el, double t, Elemt* out, MLineStrip& ms) const
{
    if (!el || !out) {
        return false;
    }
    el->GetCrossection(t, *out);
    auto* point = dynamic_cast<CPrPoint*>(el);
    // Lines and arcs are done once their own section is written; only a moved point affects its
    // neighbours.
    if (!point) {
        return true;
    }
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(point, &previous, &next);
    CMLine* previousM = nullptr;
    CMLine* nextM = nullptr;
    // The neighbours are found only if out is a point of ms itself; otherwise both stay null and
    // the steps below skip them.
    if (auto* outPoint = dynamic_cast<C2DPoint*>(out)) {
        ms.FindAdjoinedElements(outPoint, &previousM, &nextM);
    }
    // Only the far ends are refreshed, since the common point was written through out above.
    if (previous && previousM && previous->GetP() && previousM->GetP()) {
        previous->GetP()->GetCrossection(t, *previousM->GetP());
    }
    if (next && nextM && next->GetQ() && nextM->GetQ()) {
        next->GetQ()->GetCrossection(t, *nextM->GetQ());
    }
    for (auto [line, element] : {std::pair{previous, previousM}, std::pair{next, nextM}}) {
        auto* arc = dynamic_cast<CMArc*>(element);
        if (IsArc(line) && arc) {
            // With its ends changed, the arc needs its bend set anew and is marked for the
            // InitSafe below.
            arc->SetCurv(static_cast<const CPrArc*>(line)->GetCurvAt(t, false), false);
            arc->SetInit(false);
        }
    }
    return ms.InitSafe();
}

// Starts from the first point and adds the estimate of each line. A line that gives no estimate
// contributes the range of its end point, and a strip without lines has the range of its first
// point alone.
void PrLineStrip::GetRange(Range2D& range) const
{
    range.SetEmpty();
    if (!m_listConn.IsEmpty()) {
        m_listConn.GetHead()->GetRange(range);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        Range2D estimate;
        if (!line->GetRangeEstim(estimate, true) && line->GetQ()) {
            line->GetQ()->GetRange(estimate);
        }
        range.Include(estimate);
    }
}

// Sets the range from the angle of the first point to that of the last. The result is 1 if their
// radii agree within the tolerance and 0 if they differ. If the last point has no polar form the
// range is left as it was, and the result is -1 when the first has none either, else 0.
int PrLineStrip::GetPolarAngleRangeAt(double t, RangeS1& range) const
{
    if (m_listConn.IsEmpty()) {
        range.SetEmpty();
        return 0;
    }
    C2DPoint first;
    C2DPoint last;
    m_listConn.GetHead()->GetCrossection(t, first);
    m_listConn.GetTail()->GetCrossection(t, last);
    const bool firstPolar = first.ToPolar();
    if (!last.ToPolar()) {
        return firstPolar ? 0 : -1;
    }
    range.Set(first.Y(), last.Y());
    return std::fabs(first.X() - last.X()) < kUnitTolerance ? 1 : 0;
}

bool PrLineStrip::IsAxiPeriodic(double period) const
{
    const CBundle* bundle = GetBundle();
    if (!bundle) {
        return false;
    }
    for (double t : {bundle->GetMin(), bundle->GetMax()}) {
        RangeS1 range;
        const int equalRadii = GetPolarAngleRangeAt(t, range);
        // Equal radii must also span one period at both ends of the bundle: angles 0.2 and 1.7 fit
        // a period of 1.5. A result of -1 passes without a look at the range, which was not set in
        // that case.
        if (equalRadii == 0 || (equalRadii == 1 && std::fabs(range.GetLength() - period) > kUnitTolerance)) {
            return false;
        }
    }
    return true;
}

void PrLineStrip::GetRange(double t, const CProfile* profile, const CPrElem* el, RangeR1& range) const
{
    if (!profile || !el) {
        range.Set(-kMaxRadius, kMaxRadius);
        return;
    }
    const auto* point = dynamic_cast<const CPrPoint*>(el);
    if (!point) {
        el->GetRangeAt(t, profile, range);
        return;
    }
    // The first profile is recognised by its address; any other counts as the second coordinate.
    const int c = profile == &point->GetProfile(0) ? 0 : 1;
    const bool cartesian = point->IsCartesian();
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(point, &previous, &next);
    if (IsArc(previous)) {
        previous->GetCrossection(t, m_arcTemp, false);
        if (!next) {
            m_arcTemp.GetEndCoordRange(c, false, cartesian, range);
            return;
        }
        // The following line makes only its far end and borrows its start from the work arc. Hence
        // just the far end is deleted below, after the range has been taken.
        std::unique_ptr<CMLine> following(next->CreateCrossection(t, eLineCreateEnd));
        following->SetP(m_arcTemp.GetQ());
        m_arcTemp.GetConnectorRange(c, false, following.get(), cartesian, range);
        delete following->GetQ();
        return;
    }
    // Reached only if no arc precedes the point, so the arc after it alone limits the range, taken
    // at its start.
    if (IsArc(next)) {
        next->GetCrossection(t, m_arcTemp, false);
        m_arcTemp.GetEndCoordRange(c, true, cartesian, range);
        return;
    }
    // With no arc on either side the range is the widest the coordinate allows: both signs for a
    // cartesian one, zero upwards for a radius, the full circle for an angle.
    if (cartesian) {
        range.Set(-kMaxRadius, kMaxRadius);
    } else if (c == 0) {
        range.Set(0.0, kMaxRadius);
    } else {
        range.SetFullAngle();
    }
}

void PrLineStrip::GetRange(double t, const CProfile* profile, const CPrElem* el, RangeMulti& range) const
{
    if (!profile || !el) {
        range.Reset();
        return;
    }
    // The single range must exist before the overload above can write into range[0].
    range.SetSize(1);
    GetRange(t, profile, el, range[0]);
}

} // namespace svgeom
