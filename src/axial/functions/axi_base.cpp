/*
 * Keeps the knots along the axis and places positions among them: on a knot, in an interval, or as
 * a ratio of an interval or of the whole range. Interval i, called a link, runs from knot i to
 * knot i + 1. The array owns its knots and may hold empty slots, so scans over its full size test
 * each slot. The end and interval lookups rely on ascending knots in the leading slots, the order
 * IsValid tests. AxiBaseScope makes a base the current one for the length of a block.
 */
#include "svgeom/axial/functions/axi_base.h"

#include "svgeom/axial/axial_types.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

namespace {

/// The units of round-off at the knots' magnitude below which two positions are one.
constexpr double kRoundOffUnits = 16.0;

} // namespace

SVGEOM_IMPLEMENT_SERIAL(CAxiBase, CObArray, kAxialSchema)

CAxiBase::CAxiBase()
{
    SetSize(kInitialSlots, kGrowBy);
}

CAxiBase::~CAxiBase()
{
    DeleteKnots();
}

// The base owns its knots, so they are deleted before the slots go; an empty slot is harmless, as
// deleting null does nothing.
void CAxiBase::DeleteKnots()
{
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
    }
    RemoveAll();
}

// Fills only a base that has no knots yet. n intervals need n + 1 knots: length 10 with n = 4
// gives 0, 2.5, 5, 7.5 and 10.
void CAxiBase::Init(double /*first*/, double length, int n)
{
    if (GetValidCount() != 0 || n == 0) {
        return;
    }
    const double step = length / n;
    double value = 0.0;
    for (int i = 0; i <= n; ++i, value += step) {
        // Slots that already exist are filled first; the array grows only when they run out.
        if (i < GetSize()) {
            SetNew(i, value);
        } else {
            InsertNewKnot(i, value);
        }
    }
    Init();
}

void CAxiBase::Init()
{
    // The knots may have changed since the current position was set, so it is brought back into
    // their range.
    m_dCurPosn = ToRange(m_dCurPosn);
    m_bInit = true;
}

void CAxiBase::Copy(const CAxiBase& source)
{
    // Without this test, copying a base onto itself would delete the very knots it is about to
    // read.
    if (&source == this) {
        return;
    }
    DeleteKnots();
    // Slot for slot: an empty slot stays empty, so that the copy has the source's size.
    SetSize(source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i) {
        if (const CAxiKnot* knot = source.GetAt(i)) {
            SetAt(i, new CAxiKnot(knot->GetValue()));
        }
    }
}

void CAxiBase::ThrowNoKnot()
{
    throw CInvalidArgException("no knot in this slot");
}

// The first knot is the minimum only because the knots ascend; a base without knots answers 0 here
// and in GetMax.
double CAxiBase::GetMin() const
{
    return GetValidCount() == 0 ? 0.0 : GetKnotValue(0);
}

double CAxiBase::GetMax() const
{
    return GetValidCount() == 0 ? 0.0 : GetKnotValue(GetValidCount() - 1);
}

// A fixed tolerance gets lost in round-off at large positions. With knots up to 1e6 the floor is
// 16 * 2.2e-16 * 1e6, about 3.6e-9, and the larger of that and tol is used.
double CAxiBase::GetTolerance(double tol) const
{
    const double magnitude = std::max(std::abs(GetMin()), std::abs(GetMax()));
    return std::max(tol, kRoundOffUnits * std::numeric_limits<double>::epsilon() * magnitude);
}

bool CAxiBase::InRange(double x, double tol) const
{
    tol = GetTolerance(tol);
    return x > GetMin() - tol && x < GetMax() + tol;
}

bool CAxiBase::IsEnd(double x) const
{
    const double tol = GetTolerance(kAxialTolerance);
    return std::abs(x - GetMin()) < tol || std::abs(x - GetMax()) < tol;
}

bool CAxiBase::IsKnot(double x, int i) const
{
    return std::abs(x - GetKnotValue(i)) < GetTolerance(kAxialTolerance);
}

bool CAxiBase::IsKnot(double x) const
{
    return FindKnot(x, kAxialTolerance) >= 0;
}

bool CAxiBase::IsLinkEnd(double x, int link) const
{
    return IsKnot(x, link) || IsKnot(x, link + 1);
}

// Returns the first slot whose knot lies closer than tol, or -1 if there is none; empty slots are
// passed over.
int CAxiBase::FindKnot(double x, double tol) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CAxiKnot* knot = GetAt(i);
        if (knot && std::abs(knot->GetValue() - x) < tol) {
            return i;
        }
    }
    return -1;
}

int CAxiBase::FindNearestKnot(double x) const
{
    constexpr double kNoDistance = 1e16;
    double best = kNoDistance;
    int found = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const CAxiKnot* knot = GetAt(i);
        // The strict comparison keeps the lower index when two knots are equally far away.
        if (knot && std::abs(knot->GetValue() - x) < best) {
            best = std::abs(knot->GetValue() - x);
            found = i;
        }
    }
    return found;
}

// Halves the knot range until one interval is left. With knots 0, 2, 5, 9 and x = 6, lo goes from
// 0 to 1 to 2 and the answer is link 2. A position on an inner knot belongs to the link that
// starts there, and the last knot to the last link.
int CAxiBase::FindLink(double x) const
{
    // A single knot is link 0 at its own position.
    const int valid = GetValidCount();
    if (valid < 1 || !InRange(x, kAxialTolerance)) {
        return -1;
    }
    unsigned lo = 0;
    unsigned hi = static_cast<unsigned>(valid - 1);
    for (int round = 0; hi - lo >= 1 && round <= valid; ++round) {
        const unsigned mid = (lo + hi) / 2;
        if (GetKnotValue(static_cast<int>(mid)) > x) {
            if (hi == mid) {
                break;
            }
            hi = mid;
        } else {
            if (lo == mid) {
                break;
            }
            lo = mid;
        }
    }
    return static_cast<int>(lo);
}

// Knots 2 and 6 with x = 3 give 0.25. A position outside the link by more than the tolerance is
// clamped first; one within it is not, so the ratio can fall slightly below 0 or above 1.
double CAxiBase::ParamToNatRatio(double x, int link) const
{
    const double a = GetKnotValue(link);
    const double b = GetKnotValue(link + 1);
    if (!RangeR1::In(x, a, b, kAxialTolerance)) {
        x = RangeR1::ToRange(a, b, x);
    }
    // A link of practically no length has no meaningful ratio; its middle is returned and the
    // division by zero avoided.
    return b - a < kAxialTolerance ? 0.5 : (x - a) / (b - a);
}

// The ratio is held to 0 to 1, so on a range from 2 to 10 a ratio of 0.25 gives 4 and 1.5 gives
// 10.
double CAxiBase::RatioToParam(double r) const
{
    const double min = GetMin();
    return min + (GetMax() - min) * RangeR1::ToRange(0.0, 1.0, r);
}

double CAxiBase::RatioToParam(double r, int link) const
{
    const double a = GetKnotValue(link);
    return a + (GetKnotValue(link + 1) - a) * RangeR1::ToRange(0.0, 1.0, r);
}

double CAxiBase::ToRange(double x) const
{
    return RangeR1::ToRange(GetMin(), GetMax(), x);
}

// True means that x was moved. A shift below the tolerance leaves x exactly as it was, and a link
// out of range changes nothing either.
bool CAxiBase::ToLinkRange(int link, double& x) const
{
    if (link < 0 || link >= GetSize() - 1) {
        return false;
    }
    const double clamped = RangeR1::ToRange(GetKnotValue(link), GetKnotValue(link + 1), x);
    if (std::abs(clamped - x) < kAxialTolerance) {
        return false;
    }
    x = clamped;
    return true;
}

bool CAxiBase::IsValid() const
{
    if (GetSize() < 2) {
        return false;
    }
    for (int i = 0; i < GetValidCount(); ++i) {
        // Neighbours must be more than the tolerance apart, so equal or descending knots fail.
        // Written as a negated greater-than, the test also fails for a NaN.
        if (!GetAt(i) || (i > 0 && !(GetKnotValue(i) - GetKnotValue(i - 1) > kAxialTolerance))) {
            return false;
        }
    }
    return true;
}

bool CAxiBase::IsModified(int i) const
{
    const CAxiKnot* knot = GetAt(i);
    return knot && knot->IsModified();
}

void CAxiBase::SetModifiedAt(int i, bool modified)
{
    if (CAxiKnot* knot = GetAt(i)) {
        knot->SetModifiedFlag(modified);
    }
}

bool CAxiBase::IsSelected(int i) const
{
    const CAxiKnot* knot = GetAt(i);
    return knot && knot->IsSelected();
}

// Sets the base's own flag and that of every knot together, so clearing it also discards what
// single knots had marked.
void CAxiBase::SetModifiedFlag(bool modified)
{
    for (int i = 0; i < GetSize(); ++i) {
        SetModifiedAt(i, modified);
    }
    m_bModified = modified;
}

AxiBaseScope::AxiBaseScope(CAxiBase* base)
{
    theState.PushBaseShort(base);
}

// The pop also runs when the block is left by an exception, so pushes and pops stay paired as long
// as scopes nest.
AxiBaseScope::~AxiBaseScope()
{
    theState.PopBaseShort();
}

} // namespace svgeom
