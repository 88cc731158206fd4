// Dragging a connector of the profile strip: between two arcs the move runs on the shared work
// strip of two arcs, which keeps their bends; elsewhere the adjoining line moves its end.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <cmath>

namespace svgeom {

namespace {

// Moves one connector of the strip to a new position at t and reports whether that changed
// anything or was rejected. ModifyConnector looks up the lines on both sides and picks the way: a
// lone point is set directly, a point with an arc on one side at most is moved through one
// adjoining line, and a point between two arcs goes through the work strip. That last way has
// three steps that must stay in order: UpdateTempStrip copies the three points and two bends in,
// the work strip makes the move, and CopyTempStrip writes the result back. The work arcs are
// shared, so their contents hold only from one copy to the next.
bool IsArc(const CPrLine* line)
{
    return line && line->IsKindOf(RUNTIME_CLASS(CPrArc));
}

/// The curvature of an arc's function at t, as a work arc takes it.
double WorkCurvature(const CPrArc& arc, double t)
{
    const double value = arc.GetCurvature().GetValAt(t, false);
    if (!arc.IsRadial()) {
        return value;
    }
    // A radial arc stores a radius, so a value of 4 becomes a curvature of 0.25. A radius near
    // zero gets a fixed curvature instead of a division by zero.
    return std::fabs(value) <= PrLineStrip::kZeroRadius ? PrLineStrip::kZeroRadiusCurvature : 1.0 / value;
}

/// Writes a work arc's curvature back; a radial arc whose chord has collapsed along with its
/// bend keeps its radius.
EModsResult WriteCurvature(CPrArc& arc, const CMArc& work, double t)
{
    if (arc.IsRadial() && std::fabs(work.GetCurv()) <= CPrArc::kZeroValue &&
        work.GetChordLength() <= CPrArc::kZeroValue) {
        return eModsNone;
    }
    return arc.SetCurvatureAt(t, work.GetCurv(), false);
}

} // namespace

void PrLineStrip::UpdateTempStrip(CPrPoint* pt, double t)
{
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(pt, &previous, &next);
    if (!previous || !next) {
        return;
    }
    // Runs before the work arcs are touched.
    InitClass();
    previous->GetP()->GetCrossection(t, *m_arcTemp.GetP());
    // The point between the arcs is written once, as the end of the first work arc;
    // ModifyConnector is later given this same point to move.
    pt->GetCrossection(t, *m_arcTemp.GetQ());
    next->GetQ()->GetCrossection(t, *m_arcTemp2.GetQ());
    for (auto [line, work] : {std::pair{previous, &m_arcTemp}, std::pair{next, &m_arcTemp2}}) {
        if (IsArc(line)) {
            work->SetCurv(WorkCurvature(static_cast<const CPrArc&>(*line), t), false);
            // Points and bend have changed, so the arc is marked as not initialised before
            // InitSafe runs on the whole work strip.
            work->SetInit(false);
        }
    }
    m_stripTemp.InitSafe();
}

EModsResult PrLineStrip::CopyTempStrip(double t, CPrPoint* pt)
{
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(pt, &previous, &next);
    // Both casts to CPrArc below rely on this test.
    if (!IsArc(previous) || !IsArc(next)) {
        return eModsRejected;
    }
    // All five writes run, in this order, before any result is looked at, so a rejected one does
    // not hold back those after it.
    const EModsResult results[] = {
        previous->GetP()->SetCrossectionAt(t, *m_arcTemp.GetP()),
        pt->SetCrossectionAt(t, *m_arcTemp.GetQ()),
        next->GetQ()->SetCrossectionAt(t, *m_arcTemp2.GetQ()),
        WriteCurvature(static_cast<CPrArc&>(*previous), m_arcTemp, t),
        WriteCurvature(static_cast<CPrArc&>(*next), m_arcTemp2, t),
    };
    bool changed = false;
    for (EModsResult result : results) {
        if (result < eModsNone) {
            return eModsRejected;
        }
        changed |= result >= eModsChanged;
    }
    return changed ? eModsChanged : eModsNone;
}

EModsResult PrLineStrip::ModifyConnector(CPrPoint* pt, C2DPoint& p, double t)
{
    if (!pt) {
        return eModsRejected;
    }
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(pt, &previous, &next);
    if (!previous && !next) {
        return pt->SetCrossectionAt(t, p);
    }
    C2DPoint cartesian(p);
    cartesian.MakeCartesian(true);
    if (IsArc(previous) && IsArc(next)) {
        return ModifyConnectorBetweenArcs(pt, cartesian, t);
    }
    // In a mixed pair the arc takes the move: a straight line after the point sends it to the
    // previous element, an arc after it sends it to the next. At the end of an open strip next is
    // null and the previous line moves its end.
    if (!IsArc(next) && previous) {
        const EModsResult result = previous->ModifyEnd(false, p, t);
        if (result < eModsNone) {
            theState.ShowMessage(kMsgRejectedModifications);
            return result;
        }
        return result >= eModsChanged ? eModsChanged : eModsNone;
    }
    // Here next cannot be null: either it is an arc, or previous is null and the test above has
    // ruled out that both are.
    const EModsResult result = next->ModifyEnd(true, p, t);
    if (result < eModsNone) {
        return result;
    }
    return result > eModsNone ? eModsChanged : eModsNone;
}

EModsResult PrLineStrip::ModifyConnectorBetweenArcs(CPrPoint* pt, const C2DPoint& cartesian, double t)
{
    UpdateTempStrip(pt, t);
    // A move that the work strip rejects returns before anything is copied back, so the profile
    // keeps its shape.
    if (m_stripTemp.ModifyConnector(m_arcTemp.GetQ(), cartesian, false) < eModsNone) {
        return eModsRejected;
    }
    return CopyTempStrip(t, pt);
}

} // namespace svgeom
