// Editing an axial arc: curvature, values inside the arc, end values, inversion and splitting.
// Every edit keeps the arc a function of the axial position, or is refused and changes nothing.

#include "svgeom/axial/functions/axi_arc.h"

#include "svgeom/foundation/base/ranges/ranges_s1.h"

#include <cmath>

namespace svgeom {

namespace {

/// The projectable limit is along the first coordinate, the axial position.
constexpr int kAxis = 0;

} // namespace

// Validity can only be asked of the arc as it stands, so the new curvature is written first, over
// a pushed state that can bring the old one back. After a success that state stays on the stack
// for the caller. With check false, any curvature is accepted.
EModsResult CAxiArc::SetCurv(double k, bool check)
{
    if (std::abs(m_dCurv - k) < kAxialTolerance) {
        return eModsNone;
    }
    const bool wasModified = IsOwnModified();
    Push();
    SetModifiedFlag(true);
    m_dCurv = k;
    if (!check || IsValidGeometry()) {
        return eModsChanged;
    }
    // A refusal leaves the arc exactly as it was, its earlier modified flag included.
    Pop();
    SetModifiedFlag(wasModified);
    return eModsRejected;
}

// Finishes an edit tried out on the work arc. It must follow that trial directly, since evaluating
// any axial arc in between would overwrite m_arcTemp. The push comes before the assignment so that
// the old curvature is the one saved.
EModsResult CAxiArc::TakeWorkArcCurvature(EModsResult r, bool push)
{
    if (push) {
        Push();
    }
    SetModifiedFlag(true);
    m_dCurv = m_arcTemp.GetCurv();
    return r;
}

// Takes over the curvature the work arc ends up with, but saves no state and leaves the modified
// flag to the caller, as MakeValid shows.
EModsResult CAxiArc::MakeProjectable()
{
    if (UpdateMArc(true, false) < kArcWritten) {
        return eModsRejected;
    }
    m_arcTemp.MakeProjectable(kAxis);
    const double k = m_arcTemp.GetCurv();
    const bool moved = std::abs(k - m_dCurv) > kAxialTolerance;
    m_dCurv = k;
    return moved ? eModsChanged : eModsNone;
}

bool CAxiArc::MakeValid()
{
    // Written without the check, as an arc in need of repair may well fail it.
    UpdateMArc(false, false);
    bool ok = m_arcTemp.MakeValid();
    // The repaired curvature has to be stored before MakeProjectable runs, because that call fills
    // the work arc afresh from this member.
    m_dCurv = m_arcTemp.GetCurv();
    Elemt::Init();
    if (MakeProjectable() >= eModsChanged) {
        ok = true;
    }
    if (ok) {
        SetModifiedFlag(true);
    }
    return ok;
}

// The trial runs on the work arc alone, so a result that is not a function of the axial position
// is dropped with this arc untouched. Only curvature is taken over; the ends stay where they are.
EModsResult CAxiArc::MakeNearestAt(double x, double v, bool push)
{
    if (UpdateMArc(true, false) < kArcWritten) {
        return eModsRejected;
    }
    const EModsResult r = m_arcTemp.MakeNearest(C2DPoint(x, v), false);
    if (r >= eModsNone && m_arcTemp.IsProjectable(kAxis)) {
        return r >= eModsChanged ? TakeWorkArcCurvature(r, push) : eModsNone;
    }
    RecordFailure();
    return eModsRejected;
}

// Bends the arc towards value v at x by changing its curvature. With nearest, a result that is too
// curved is brought back to the projectable limit; without it, such a result is refused and the
// failure recorded.
EModsResult CAxiArc::SetValR1At(double x, double v, bool push, bool nearest)
{
    if (UpdateMArc(true, false) < kArcWritten) {
        return eModsRejected;
    }
    // The work arc keeps no history: its own saved states would only pile up.
    const C2DPoint target(x, v);
    const EModsResult r = nearest ? m_arcTemp.MakeNearest(target, false) : m_arcTemp.Modify(target, false);
    if (r >= eModsChanged) {
        const bool projectable =
            nearest ? m_arcTemp.MakeProjectable(kAxis) >= eModsNone : m_arcTemp.IsProjectable(kAxis);
        if (projectable) {
            return TakeWorkArcCurvature(r, push);
        }
    } else if (r == eModsNone && m_arcTemp.IsProjectable(kAxis)) {
        return eModsNone;
    }
    RecordFailure();
    return eModsRejected;
}

// Moves the angle v onto the turn nearest the present value, so that the arc does not swing round
// by a full turn. With a present value of 6.0 and v = 0.2, w starts as 0.2, lies 5.8 away, which
// is more than pi, and becomes 6.483.
EModsResult CAxiArc::SetValS1At(double x, double v, bool push, bool nearest)
{
    const double c = GetFuncVal(x, false);
    double turn = 0.0;
    std::modf(c / kRuleTwoPi, &turn);
    double whole = 0.0;
    const double fraction = std::modf(v / kRuleTwoPi, &whole);
    double w = kRuleTwoPi * fraction + kRuleTwoPi * turn;
    if (std::abs(w - c) > kRulePi + kAxialTolerance) {
        w += w > c ? -kRuleTwoPi : kRuleTwoPi;
    }
    return SetValR1At(x, w, push, nearest);
}

EModsResult CAxiArc::SetValAt(double x, double v, bool push, bool nearest)
{
    return GetValueType() == eScalarS1 ? SetValS1At(x, v, push, nearest) : SetValR1At(x, v, push, nearest);
}

// Strictly inside the interval the curvature is edited; at an end, within the tolerance, or beyond
// it, the base class handles the edit, and nearest is not passed on.
EModsResult CAxiArc::SetCrossectionAt(double x, double v, bool push, bool nearest)
{
    if (GetBegin() + kAxialTolerance < x && x < GetEnd() - kAxialTolerance) {
        return SetValAt(x, v, push, nearest);
    }
    return CAxiLine::SetCrossectionAt(x, v, push, false);
}

// Turning the sign mirrors the arc about its chord, with both ends kept. A straight arc has
// nothing to mirror and reports false. No state is saved.
bool CAxiArc::Invert()
{
    if (IsStright()) {
        return false;
    }
    m_dCurv = -m_dCurv;
    SetModifiedFlag(true);
    return true;
}

// Scales the value at the middle of the interval, not the ends: a middle value of 3 with f = 2
// aims at 6. The nearest mode lets it stop short where 6 would need too much curvature.
EModsResult CAxiArc::Mult(double f)
{
    const double middle = (GetBegin() + GetEnd()) / 2;
    return SetValAt(middle, f * GetFuncVal(middle, false), false, true);
}

EModsResult CAxiArc::ModifyEnd(bool atStart, double v, bool push)
{
    if (UpdateMArc(true, false) < kArcWritten || !GetStartPoint() || !GetEndPoint()) {
        return eModsRejected;
    }
    C2DPoint target(atStart ? GetBegin() : GetEnd(), v);
    if (GetValueType() == eScalarS1) {
        // The other end is read from the work arc and not from the end point, since it may have
        // been raised by a full turn there.
        const double other = (atStart ? m_arcTemp.GetQ() : m_arcTemp.GetP())->Y();
        if (RangeS1::IsSingular(v, other)) {
            // Only the target for the work arc is shifted, from 3 to about -3.283 for example; the
            // end point further down still receives v itself.
            target.SetY(v + (v < 0 ? kRuleTwoPi : -kRuleTwoPi));
        }
    }
    const EModsResult r = m_arcTemp.ModifyEnd(atStart, target, false);
    if (r < eModsChanged) {
        return r;
    }
    // The curvature that the moved end leaves, made projectable, is decided before anything
    // changes, so that one saved state covers the whole edit.
    m_arcTemp.MakeProjectable(kAxis);
    const double k = m_arcTemp.GetCurv();
    if (std::abs(k - m_dCurv) > kAxialTolerance) {
        if (push) {
            Push();
        }
        m_dCurv = k;
        SetModifiedFlag(true);
    }
    (atStart ? GetStartPoint() : GetEndPoint())->SetVal(v, push);
    return eModsChanged;
}

// Both parts lie on the same circle, so the tail needs the same curvature; the base only splits
// the line.
std::unique_ptr<CAxiLine> CAxiArc::BreakAtPoint(double x)
{
    std::unique_ptr<CAxiLine> tail = CAxiLine::BreakAtPoint(x);
    if (auto* arc = dynamic_cast<CAxiArc*>(tail.get())) {
        arc->m_dCurv = m_dCurv;
    }
    return tail;
}

} // namespace svgeom
