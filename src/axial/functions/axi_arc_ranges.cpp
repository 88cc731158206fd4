// The ranges of an axial arc: of its curvature, its radius, an end value and its value at a position.

#include "svgeom/axial/functions/axi_arc.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"

#include <cmath>

namespace svgeom {

namespace {

void SetFull(RangeR1& range)
{
    range.Set(-kAxialUnbounded, kAxialUnbounded);
}

} // namespace

void CAxiArc::GetCurvatureRange(const double* bound, RangeR1& range) const
{
    const double length = GetEnd() - GetBegin();
    if (length < kAxialTolerance) {
        SetFull(range);
        return;
    }
    // The arc through both ends that is tangent to the vertical at one of them is the most
    // curved that stays projectable.
    const double rise = GetPY() - GetQY();
    const double limit = 1.0 / ((rise * rise / length + length) / 2);
    range.Set(-limit, limit);
    if (!bound) {
        return;
    }
    UpdateMArc(true, false);
    m_arcTemp.SetCurv(0.0, false);
    CMLine level(C2DPoint(GetBegin(), *bound), C2DPoint(GetEnd(), *bound));
    if (m_arcTemp.TouchLine(level, nullptr) != CMArc::kTouchFound) {
        return;
    }
    const double touching = m_arcTemp.GetCurv();
    if (GetPY() > *bound - kAxialTolerance) {
        range.Set(range.GetMin(), std::min(range.GetMax(), touching));
    } else {
        range.Set(std::max(range.GetMin(), touching), range.GetMax());
    }
}

void CAxiArc::GetRadiusRange(RangeR1& range) const
{
    if (GetPY() < 0 || GetQY() < 0) {
        range.SetEmpty();
        return;
    }
    const double ground = 0.0;
    GetCurvatureRange(&ground, range);
    range.Invert();
    range.SetExternal(true);
}

void CAxiArc::GetRange(const double* param, RangeR1& range) const
{
    if (param == &m_dCurv) {
        GetCurvatureRange(nullptr, range);
        return;
    }
    if (IsStright()) {
        SetFull(range);
        return;
    }
    const double radius = 1.0 / std::abs(m_dCurv);
    const double h = radius - (GetEnd() - GetBegin()) / 2;
    const double d = radius * h - h * h;
    if (d < -kAxialTolerance) {
        range.SetEmpty();
        return;
    }
    const bool ofStart = GetStartPoint() && param == GetStartPoint()->GetParam();
    const double other = ofStart ? GetQY() : GetPY();
    if (std::abs(d) < kAxialTolerance) {
        range.Set(other, other);
        return;
    }
    const double spread = 2 * std::sqrt(d);
    range.Set(other - spread, other + spread);
}

void CAxiArc::GetRangeAt(double x, const double* bound, RangeR1& out) const
{
    if (bound && std::min(GetPY(), GetQY()) < *bound && *bound < std::max(GetPY(), GetQY())) {
        out.SetEmpty();
        return;
    }
    RangeR1 curvatures;
    GetCurvatureRange(bound, curvatures);
    CAxiArc probe(eScalarR1, GetLink(), eLineCreateOwnedEnds);
    probe.Copy(static_cast<const CAxiLine*>(this), eLineCreateBothEnds, false);
    // The most positive curvature bends the arc lowest, the most negative highest.
    probe.m_dCurv = curvatures.GetMax();
    probe.Elemt::Init();
    const double low = probe.GetFuncVal(x, false);
    probe.m_dCurv = curvatures.GetMin();
    probe.Elemt::Init();
    out.Set(low, probe.GetFuncVal(x, false));
}

} // namespace svgeom
