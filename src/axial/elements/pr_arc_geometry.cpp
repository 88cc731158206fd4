// The arc's bend: curvature from the stored function, cross-sections, ranges and the edits that
// write curvature back.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/range2d.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// What a host reads when a radial arc stays invalid at the radius it is given.
constexpr const char* kReasonArcNotValid =
    "An arc of the section's profile cannot be made a valid arc between its ends at any radius";

/// The share of the bundle's length that bounds the radius an editor offers.
constexpr double kEditorLengthShare = 0.03;
/// Estimated range samples never fall below this many intervals.
constexpr int kMinRangeSamples = 2;
/// Nor above this many: one sample a simplex would take minutes on a very long axis, and the
/// count would not fit an int.
constexpr int kMaxRangeSamples = 1 << 16;

/// The sample intervals of an axis of the given length: one a simplex, within the bounds above
/// (the lower one too where the simplex size is not yet set).
int RangeSampleCount(double length, double simplexSize)
{
    if (!(simplexSize > 0.0)) {
        return kMinRangeSamples;
    }
    const double wanted = (length - CPrArc::kZeroValue) / simplexSize;
    if (!(wanted >= kMinRangeSamples)) {
        return kMinRangeSamples;
    }
    return wanted >= kMaxRangeSamples ? kMaxRangeSamples : static_cast<int>(wanted);
}

/// True when a radial arc would be asked to store the radius of a straight chord.
bool IsStraightRadial(bool radial, const CMArc& arc)
{
    return radial && std::fabs(arc.GetCurv()) <= CPrArc::kZeroValue && arc.GetChordLength() > CPrArc::kZeroValue;
}

/// An arc whose ends it owns, to receive a cross-section.
CMArc MakeWorkArc()
{
    return CMArc(eLineCreateOwnedEnds);
}

} // namespace

double CPrArc::GetCurvAt(double s, bool previous) const
{
    const double v = m_curvature.GetValAt(s, previous);
    if (!m_bRadial) {
        return v;
    }
    if (std::fabs(v) > kZeroValue) {
        return 1.0 / v;
    }
    return std::signbit(v) ? -kHugeCurvature : kHugeCurvature;
}

std::optional<double> CPrArc::ToStoredValue(double curvature) const
{
    if (!m_bRadial) {
        return curvature;
    }
    if (std::fabs(curvature) > kZeroValue) {
        return 1.0 / curvature;
    }
    return std::nullopt;
}

CMLine* CPrArc::CreateCrossLine(ELineCreate create) const
{
    return new CMArc(create);
}

bool CPrArc::GetCrossection(double s, Elemt& element, bool previous) const
{
    CPrLine::GetCrossection(s, element, previous);
    auto* arc = dynamic_cast<CMArc*>(&element);
    if (!arc) {
        return true;
    }
    arc->SetCurv(GetCurvAt(s, previous), false);
    if (m_pP && m_pQ && arc->GetP() && arc->GetQ()) {
        return arc->Init();
    }
    return true;
}

bool CPrArc::BuildWorkArc(double s, CMArc& arc) const
{
    return m_pP && m_pQ && GetCrossection(s, arc, false);
}

bool CPrArc::GetPointAt(int k, double t, C2DPoint& pt) const
{
    if (!m_pBundle) {
        return false;
    }
    CMArc arc = MakeWorkArc();
    if (!BuildWorkArc(m_pBundle->GetKnotValue(k), arc)) {
        return false;
    }
    arc.GetPoint(t, pt);
    return true;
}

void CPrArc::GetRangeAt(double s, Range2D& range) const
{
    CMArc arc = MakeWorkArc();
    if (BuildWorkArc(s, arc)) {
        arc.GetRange(range);
    }
}

void CPrArc::GetRangeAt(double s, const CProfile* profile, RangeR1& range) const
{
    if (profile != &m_curvature) {
        return;
    }
    CMArc arc = MakeWorkArc();
    if (!BuildWorkArc(s, arc)) {
        return;
    }
    arc.GetRange(arc.GetCurvParam(), range);
    if (!m_bRadial) {
        return;
    }
    // The admissible radii lie outside the reciprocals of the curvature bounds.
    range.SetExternal(true);
    range.Set(1.0 / range.GetMin(), 1.0 / range.GetMax());
}

bool CPrArc::GetRangeEstim(Range2D& range, bool /*estimate*/)
{
    range.SetEmpty();
    if (!m_pBundle) {
        return true;
    }
    const double length = m_pBundle->GetLength();
    const double min = m_pBundle->GetMin();
    const int n = RangeSampleCount(length, oglMaxSimplexSize);
    for (int i = 0; i <= n; ++i) {
        Range2D atS;
        GetRangeAt(min + i * length / n, atS);
        range.Include(atS);
    }
    return true;
}

EModsResult CPrArc::SetCurvatureAt(double s, double c, bool check)
{
    const std::optional<double> value = ToStoredValue(c);
    if (!value) {
        return eModsRejected; // a straight radial arc has no finite radius
    }
    // A refused change takes back this call's edit alone: an edit still pending from before stays.
    const CProfile::EditMark mark = m_curvature.MarkEdit();
    const EModsResult result = m_curvature.SetValAt(s, *value, true);
    if (result < eModsChanged) {
        return result;
    }
    if (check && !IsValidGeometry(-1, 0)) {
        m_curvature.UndoEdit(mark);
        return eModsRejected;
    }
    SetModifiedFlag(true);
    return result;
}

void CPrArc::SetCurv(double a, double b, double c, int k)
{
    m_curvature.SetLine(a, b, c, k);
}

void CPrArc::SetPCoord(int i, double a, double b, double c, int k)
{
    if (m_pP) {
        m_pP->GetProfile(i).SetLine(a, b, c, k);
    }
}

void CPrArc::SetQCoord(int i, double a, double b, double c, int k)
{
    if (m_pQ) {
        m_pQ->GetProfile(i).SetLine(a, b, c, k);
    }
}

EModsResult CPrArc::Interpolate(int k, C2DPoint& pt, bool /*unused*/)
{
    if (!m_pBundle) {
        return eModsRejected;
    }
    CMArc arc = MakeWorkArc();
    if (!BuildWorkArc(m_pBundle->GetKnotValue(k), arc) || arc.MakeNearest(pt, false) < eModsNone) {
        return eModsRejected;
    }
    const std::optional<double> value = ToStoredValue(arc.GetCurv());
    if (!value) {
        return arc.GetChordLength() > kZeroValue ? eModsRejected : eModsNone;
    }
    return m_curvature.SetValAtKnot(k, *value) ? eModsChanged : eModsNone;
}

EModsResult CPrArc::WriteCurvatureAt(double s, double curvature, double chord)
{
    const std::optional<double> value = ToStoredValue(curvature);
    if (!value) {
        // A straight chord has no radius; a collapsed one leaves the radius as it is.
        return chord > kZeroValue ? eModsRejected : eModsNone;
    }
    return m_curvature.SetCrossectionAt(s, *value);
}

EModsResult CPrArc::ModifyEnd(bool first, const C2DPoint& pt, double s)
{
    CMArc arc = MakeWorkArc();
    if (!BuildWorkArc(s, arc)) {
        return eModsRejected;
    }
    C2DPoint point(pt);
    point.MakeCartesian(true);
    const EModsResult moved = arc.ModifyEnd(first, point, true);
    if (moved < eModsChanged) {
        return moved;
    }
    return SetCrossectionAt(s, arc);
}

EModsResult CPrArc::SetCrossectionAt(double s, const CMArc& arc)
{
    if (IsStraightRadial(m_bRadial, arc)) {
        return eModsRejected;
    }
    const EModsResult ends = CPrLine::SetCrossectionAt(s, static_cast<const CMLine&>(arc));
    if (ends < eModsNone) {
        return ends;
    }
    const EModsResult bend = WriteCurvatureAt(s, arc.GetCurv(), arc.GetChordLength());
    if (bend < eModsNone) {
        return bend;
    }
    if (ends >= eModsChanged || bend >= eModsChanged) {
        SetModifiedFlag(true);
        return eModsChanged;
    }
    return eModsNone;
}

EModsResult CPrArc::SetCrossectionAt(double s, const Elemt* element)
{
    const auto* arc = dynamic_cast<const CMArc*>(element);
    if (!arc) {
        return CPrLine::SetCrossectionAt(s, element);
    }
    if (IsStraightRadial(m_bRadial, *arc)) {
        return eModsRejected;
    }
    const EModsResult end = CPrLine::SetCrossectionAt(s, element);
    if (end < eModsNone) {
        return end;
    }
    const EModsResult bend = WriteCurvatureAt(s, arc->GetCurv(), arc->GetChordLength());
    if (bend < eModsNone) {
        return bend;
    }
    if (end >= eModsChanged || bend >= eModsChanged) {
        SetModifiedFlag(true);
        return eModsChanged;
    }
    return eModsNone;
}

bool CPrArc::IsValidChange(double s, C2DPoint& pt, bool first) const
{
    CMArc arc = MakeWorkArc();
    if (!BuildWorkArc(s, arc)) {
        return false;
    }
    C2DPoint point(pt);
    point.MakeCartesian(true);
    *(first ? arc.GetP() : arc.GetQ()) = point;
    return arc.Init();
}

int CPrArc::UpdateGeometry(int k, double value, ELineCreate create)
{
    const int ends = CPrLine::UpdateGeometry(k, value, create);
    if (ends < 0) {
        return ends;
    }
    const int bend = m_curvature.UpdateGeometryKnotMods(k, value);
    return bend < 0 || bend > ends ? bend : ends;
}

void CPrArc::BreakAtPoint(int k, double value)
{
    m_curvature.BreakAtPoint(k, value);
}

void CPrArc::Split(double s, int k, CPrLine* other)
{
    auto* arc = dynamic_cast<CPrArc*>(other);
    if (!arc) {
        return;
    }
    m_curvature.Split(s, k, arc->m_curvature);
    arc->m_bRadial = m_bRadial;
    arc->AttachTexture(m_pTexture); // both halves keep the texture, as a broken line does
}

void CPrArc::Reverse()
{
    CPrLine::Reverse();
    m_curvature *= -1.0;
}

void CPrArc::MakeFlat()
{
    m_curvature.SetVal(m_bRadial ? kFlatRadius : 0.0);
}

bool CPrArc::MakeValid()
{
    if (!m_bRadial) {
        const bool changed = m_curvature.SetVal(0.0);
        if (changed) {
            SetModifiedFlag(true);
        }
        return changed;
    }
    Range2D extent;
    GetRange(extent);
    const bool changed = m_curvature.SetVal(extent.GetDiagLength());
    if (!IsValidGeometry(-1, 0)) {
        theState.ShowMessage(kMsgInvalidTryNonRadial);
        GeometryException failure("Failed to make valid", "CPrArc", "MakeValid()");
        failure.SetReason(kReasonArcNotValid);
        throw failure;
    }
    if (changed) {
        SetModifiedFlag(true);
    }
    return changed;
}

void CPrArc::CalcEditorValRange()
{
    if (!m_pP || !m_pQ) {
        return;
    }
    const double d = m_pP->CalcMinCrossDistEstim(*m_pQ, !m_bRadial);
    if (d < kZeroValue) {
        return;
    }
    if (m_bRadial) {
        m_curvature.SetEditorValRange(kHugeCurvature, -kHugeCurvature);
        return;
    }
    // An editor offers bends up to a half circle over the ends' distance, or up to a radius of a
    // small share of the bundle's length when that is larger than the distance.
    double c = 2.0 / d;
    const double share = m_pBundle ? kEditorLengthShare * m_pBundle->GetLength() : 0.0;
    if (share > kZeroValue && share > d) {
        c = 1.0 / share;
    }
    m_curvature.SetEditorValRange(-c, c);
}

} // namespace svgeom
