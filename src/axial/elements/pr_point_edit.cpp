// Edits of a profile point: its coordinates, cross-sections, translation, knots and splitting.

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <algorithm>
#include <cstddef>

namespace svgeom {

namespace {

EModsResult ChangedOrNot(bool changed)
{
    return changed ? eModsChanged : eModsNone;
}

} // namespace

// Refuses a bad index or value before touching the profile. In polar form coordinate 1 must be a
// valid angle and coordinate 0 a radius not below -kValueTolerance; in Cartesian form this method
// sets no limit.
EModsResult CPrPoint::SetComp(int i, double v)
{
    if (i < 0 || i > 1) {
        return eModsRejected;
    }
    if (!IsCartesian() && (i == 1 ? !S1::IsValid(v) : v < -kValueTolerance)) {
        return eModsRejected;
    }
    if (!m_profiles[i].SetVal(v)) {
        return eModsNone;
    }
    Elemt::SetModifiedFlag(true);
    return eModsChanged;
}

bool CPrPoint::Set(double a, double b)
{
    const EModsResult first = SetComp(0, a);
    // The results are ordered: a refusal lies below eModsNone and a change above it. The
    // comparisons in these edits rely on that.
    if (first < eModsNone) {
        return false;
    }
    const EModsResult second = SetComp(1, b);
    if (second < eModsNone) {
        return false;
    }
    // False therefore covers a call that changes nothing as well as a refused one.
    return first > eModsNone || second > eModsNone;
}

EModsResult CPrPoint::SetCompAt(int i, double t, double v)
{
    if (i < 0 || i > 1) {
        return eModsRejected;
    }
    if (!IsCartesian() && (i == 1 ? !S1::IsValid(v) : v < -kValueTolerance)) {
        return eModsRejected;
    }
    return m_profiles[i].SetVal(t, v);
}

// Neither converts nor checks the range, so both values must already be in the point's own
// coordinate form.
void CPrPoint::SetCrossAtKnot(int k, double a, double b)
{
    m_profiles[0].SetValAtKnot(k, a);
    m_profiles[1].SetValAtKnot(k, b);
}

// Accepts p in either form and converts it to the point's own, unless native says to take the
// numbers as they stand. A refusal leaves the first coordinate as it was before the call.
EModsResult CPrPoint::SetCrossectionAt(double t, const C2DPoint& p, bool native)
{
    C2DPoint value(p);
    if (!native && value.IsCartesian() != IsCartesian()) {
        value.MakeCartesian(IsCartesian());
    }
    // Taken before the first write, because UndoEdit goes back to the state that the mark records.
    const CProfile::EditMark before = m_profiles[0].MarkEdit();
    const EModsResult first = m_profiles[0].SetValAt(t, value.X(), true);
    if (first < eModsNone) {
        return first;
    }
    const EModsResult second = m_profiles[1].SetValAt(t, value.Y(), true);
    if (second < eModsNone) {
        // Only this call's change of the first coordinate goes back: an edit still pending from
        // before keeps its saved state and its flag.
        if (first > eModsNone) {
            // If the radius accepts 5 and the angle is then refused, the radius returns to its
            // earlier value here.
            m_profiles[0].UndoEdit(before);
        }
        return second;
    }
    const bool changed = first > eModsNone || second > eModsNone;
    if (changed) {
        Elemt::SetModifiedFlag(true);
    }
    return ChangedOrNot(changed);
}

EModsResult CPrPoint::SetCrossectionAt(double t, C2DPoint& p, const PrLineStrip* strip, bool native)
{
    // The lines judge the change in Cartesian form; p knows its own form.
    C2DPoint cartesian(p);
    if (!native && !IsCartesian()) {
        cartesian.MakeCartesian(true);
    }
    // Without a strip nothing can judge the change, so it is refused. The test precedes the edit,
    // and a refused change leaves the profiles alone.
    if (!strip || !strip->IsValidChange(t, this, cartesian)) {
        return eModsRejected;
    }
    return SetCrossectionAt(t, p, native);
}

bool CPrPoint::Translate(double dx, double dy)
{
    // Compares squared lengths, which saves the root. A shift that is too short gives false, the
    // same answer as a refused one.
    if (dx * dx + dy * dy < kMinTranslationSq) {
        return false;
    }
    if (!IsCartesian()) {
        return TranslatePolar(dx, dy);
    }
    if (m_profiles[0].Modify(dx) < eModsNone) {
        return false;
    }
    return m_profiles[1].Modify(dy) >= eModsNone;
}

bool CPrPoint::TranslatePolar(double dx, double dy)
{
    // A plane translation does not act on (radius, angle) by addition: the point moves in
    // Cartesian form and returns to polar form.
    const bool wasModified = Elemt::IsModified();
    ToCartesian();
    const bool moved = m_profiles[0].Modify(dx) >= eModsNone && m_profiles[1].Modify(dy) >= eModsNone;
    // Runs even when the shift was refused, so that the point does not stay Cartesian.
    ToPolar();
    // The two conversions can raise the flag by themselves. The earlier state is put back, raised
    // only if the point really moved.
    Elemt::SetModifiedFlag(wasModified || moved);
    return moved;
}

int CPrPoint::UpdateGeometry(int k, double v)
{
    const int first = m_profiles[0].UpdateGeometryKnotMods(k, v);
    if (first < eModsNone) {
        return first;
    }
    const int second = m_profiles[1].UpdateGeometryKnotMods(k, v);
    // A refusal by the second profile outranks any result of the first; otherwise the larger
    // result wins, so eModsNone followed by eModsChanged gives eModsChanged.
    return second < eModsNone || second > first ? second : first;
}

void CPrPoint::InsertNewKnot(int k, double t)
{
    BreakAtPoint(k, t);
    // The position is capped at the end of the flags: k = 7 with 5 flags appends. Flags behind the
    // new knot move up by one and so stay with their knots.
    const auto at = m_arrSing.begin() + std::min<std::ptrdiff_t>(k, static_cast<std::ptrdiff_t>(m_arrSing.size()));
    m_arrSing.insert(at, kKnotRegular);
}

void CPrPoint::BreakAtPoint(int k, double t)
{
    for (CProfile& profile : m_profiles) {
        profile.BreakAtPoint(k, t);
    }
}

void CPrPoint::Split(double t, int k, CPrPoint& other)
{
    const int n = static_cast<int>(m_arrSing.size());
    // Checked before the profiles are split, so a bad index throws with both points unchanged.
    ThrowIfBadIndex(k, n);
    for (int i = 0; i < 2; ++i) {
        m_profiles[i].Split(t, k, other.m_profiles[i]);
    }
    other.m_cRegularity = m_cRegularity;
    other.m_arrSing.assign(m_arrSing.begin() + k, m_arrSing.end());
    // With n = 6 and k = 2, the other point takes flags 2 to 5 and this one keeps k + 2 = 4, flags
    // 0 to 3. For n - k below 3, k + 2 is at least n, so there is nothing to cut.
    if (n - k >= 3) {
        m_arrSing.resize(static_cast<std::size_t>(k) + 2);
    }
}

bool CPrPoint::SetSelected(bool selected)
{
    m_stripLn.SetSelected(selected);
    return Elemt::SetSelected(selected);
}

void CPrPoint::ClearSelection()
{
    // The smaller of the two counts keeps the index inside the strip when it does not match the
    // swept count.
    const int lines = std::min(GetSweptCount(), m_stripLn.GetSize());
    for (int i = 0; i < lines; ++i) {
        m_stripLn.GetAt(i)->SetSelected(false);
    }
    // A row of n lines has n + 1 connectors, one at each end and one between neighbours, hence the
    // <=. A missing connector is passed over.
    for (int k = 0; k <= lines; ++k) {
        if (AxiPoint3D* connector = m_stripLn.GetConnector(k)) {
            connector->SetSelected(false);
        }
    }
}

} // namespace svgeom
