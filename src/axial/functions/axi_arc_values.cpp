// Evaluating an axial arc through the shared work arc: values, slopes, extremes, roots, samples.

#include "svgeom/axial/functions/axi_arc.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <array>
#include <cmath>

namespace svgeom {

namespace {

/// Data words of the work arc's ends: 1 marks the end raised by a full turn.
constexpr DWORD_PTR kEndPlain = 0;
constexpr DWORD_PTR kEndUnwrapped = 1;
/// What a host reads when an arc's ends and curvature make no arc.
constexpr const char* kReasonNoArc =
    "An arc of the section's profile is not a valid arc: its ends fall together or its radius is too small for them";

} // namespace

// Lays the arc out with the axial position as first coordinate and the value as second; a missing
// end counts as 0. Angles more than half a turn apart are joined the short way by raising the
// lower one: 0.1 and 6.2 become 6.383 and 6.2. The result tells whether that happened.
bool CAxiArc::WriteArc(CMArc& arc, bool saved) const
{
    C2DPoint* p = arc.GetP();
    C2DPoint* q = arc.GetQ();
    const CAxiPointBase* start = GetStartPoint();
    const CAxiPointBase* end = GetEndPoint();
    if (p) {
        p->Set(GetBegin(), start ? start->GetVal(saved) : 0.0);
    }
    if (q) {
        q->Set(GetEnd(), end ? end->GetVal(saved) : 0.0);
    }
    bool unwrapped = false;
    if (GetValueType() == eScalarS1 && p && q) {
        const bool work = &arc == &m_arcTemp;
        // The work arc is shared, so marks left by the previous arc are cleared before the ends
        // are compared. The data words of any other arc are left as they are.
        if (work) {
            p->SetData(kEndPlain);
            q->SetData(kEndPlain);
        }
        if (std::abs(q->Y() - p->Y()) > kRulePi + kAxialTolerance) {
            C2DPoint* lower = p->Y() > q->Y() ? q : p;
            lower->SetY(lower->Y() + kRuleTwoPi);
            if (work) {
                lower->SetData(kEndUnwrapped);
            }
            unwrapped = true;
        }
    }
    arc.SetCurv(m_dCurv, false);
    return unwrapped;
}

// For an arc supplied by the caller. With check, ends and curvature that make no arc throw;
// without it they are written as they are and not tested.
bool CAxiArc::ToMArc(CMArc& arc, bool check, bool saved) const
{
    const bool unwrapped = WriteArc(arc, saved);
    if (check && !arc.Init()) {
        GeometryException failure(GeometryException::eInvalidGeometry, "Invalid axi arc Invalid geometry", "CAxiArc",
                                  "ToMArc");
        failure.SetReason(kReasonNoArc);
        throw failure;
    }
    return unwrapped;
}

// Fills the one work arc that all axial arcs share, so its results must be read before another arc
// is evaluated. A failed check is recorded in the global state and returned as kArcFailed, where
// ToMArc would throw.
int CAxiArc::UpdateMArc(bool check, bool saved) const
{
    WriteArc(m_arcTemp, saved);
    if (check && !m_arcTemp.Init()) {
        RecordFailure();
        return kArcFailed;
    }
    return kArcWritten;
}

void CAxiArc::RecordFailure()
{
    theState.m_nFailure = eFailureAxiArcModify;
    theState.m_bFailedByException = true;
}

// A straight arc is left to the line. Near or beyond an end the end point's own value is returned,
// so x is in effect clamped to the interval, and the work arc is needed only strictly inside. A
// missing end gives kAxialNoValue.
double CAxiArc::GetFuncVal(double x, bool saved) const
{
    if (IsStright()) {
        return CAxiLine::GetFuncVal(x, saved);
    }
    if (x < GetBegin() + kAxialTolerance) {
        return GetStartPoint() ? GetStartPoint()->GetVal(saved) : kAxialNoValue;
    }
    if (x > GetEnd() - kAxialTolerance) {
        return GetEndPoint() ? GetEndPoint()->GetVal(saved) : kAxialNoValue;
    }
    UpdateMArc(true, saved);
    return m_arcTemp.GetValAt(x);
}

double CAxiArc::GetValAtNatRatio(double r) const
{
    UpdateMArc(true, false);
    C2DPoint point;
    m_arcTemp.GetPoint(r, point);
    return point.Y();
}

double CAxiArc::GetDerivativeAt(double x) const
{
    if (IsStright()) {
        return CAxiLine::GetDerivativeAt(x);
    }
    UpdateMArc(true, false);
    return m_arcTemp.GetDerivativeAt(x);
}

double CAxiArc::GetMinVal(double* at) const
{
    UpdateMArc(true, false);
    // Coordinate 1 of the work arc is the value; coordinate 0 is the axial position.
    return m_arcTemp.GetMinVal(1, at);
}

double CAxiArc::GetMaxVal(double* at) const
{
    UpdateMArc(true, false);
    return m_arcTemp.GetMaxVal(1, at);
}

// The arc is intersected only if its line reports no root: it can bulge across zero between two
// ends of the same sign.
bool CAxiArc::HasRoots() const
{
    return CAxiLine::HasRoots() || Solve(0.0, nullptr) >= 1;
}

// Intersects the arc with a level line at v across the interval. An arc with both ends at 0 and
// its top at 2 meets level 1 twice, so out needs room for two positions; a null out only asks for
// the count.
int CAxiArc::Solve(double v, double* out) const
{
    UpdateMArc(true, false);
    const CMLine level(C2DPoint(GetBegin(), v), C2DPoint(GetEnd(), v));
    std::array<C2DPoint, 2> points;
    const int count = m_arcTemp.Intersect(level, points);
    if (out) {
        for (int i = 0; i < count && i < 2; ++i) {
            out[i] = points[static_cast<std::size_t>(i)].X();
        }
    }
    return count;
}

bool CAxiArc::Sample(double step, std::vector<double>& out) const
{
    UpdateMArc(true, false);
    if (!m_arcTemp.Sample(step, out)) {
        return false;
    }
    const double begin = GetBegin();
    const double end = GetEnd();
    // The sampler may step slightly past the ends, so the outer samples are pulled back to the
    // interval. A lone sample is held only against the start.
    if (!out.empty() && out.front() < begin) {
        out.front() = begin;
    }
    if (out.size() >= 2 && out.back() > end) {
        out.back() = end;
    }
    return true;
}

bool CAxiArc::IsValidGeometry() const
{
    // The order matters: UpdateMArc fills the work arc that the other two tests examine. A failure
    // there also leaves its record in the global state, even though this is a query.
    return UpdateMArc(true, false) == kArcWritten && m_arcTemp.IsValidGeometry() && m_arcTemp.IsProjectable(0);
}

} // namespace svgeom
