// Evaluation, comparison and scaling of a profile, and its modified state.

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/base/angle_s1.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

// With previous set, a modified arc is evaluated from its saved state 0 if it has one; otherwise
// the current piece answers, with the flag passed on to it.
double CProfile::GetValAt(double x, bool previous) const
{
    AxiBaseScope scope(m_pBase);
    const CAxiLine* piece = GetPiece(m_pBase ? m_pBase->FindLink(x) : -1);
    if (previous && piece->IsModified(false) && piece->GetLineType() == eLineElemArc) {
        if (const CAxiArc* saved = static_cast<const CAxiArc*>(piece)->GetState(0)) {
            piece = saved;
        }
    }
    const double v = piece->GetFuncVal(x, previous);
    // An angle interpolated across ±π can leave the usual range, so it is normalised before it is
    // returned.
    return m_eValueType == eScalarS1 ? S1::Factorize(v) : v;
}

// Positions are first mapped by the base's ToRange, so the piece lookup works on the mapped x.
double CProfile::GetValAtExtrap(double x) const
{
    return GetValAt(m_pBase ? m_pBase->ToRange(x) : x, false);
}

double CProfile::GetValAtKnot(int k) const
{
    return GetPoint(k)->GetVal(false);
}

// Describes the chord of piece i from its end values. The curvature of an arc plays no part, which
// also holds for the derivative and normal built on it.
void CProfile::GetLineAt(int i, LineVal& line) const
{
    const CAxiLine* piece = GetPiece(i);
    line.m_x0 = GetKnot(i);
    line.m_y0 = piece->GetStartPoint()->GetVal(false);
    line.m_x1 = GetKnot(i + 1);
    line.m_y1 = piece->GetEndPoint()->GetVal(false);
    // For y0 = 3.0 and y1 = -3.0 the difference is about 0.28, so y1 becomes 3.28. The end may
    // thus lie beyond π, which keeps the slope that of the short way.
    if (m_eValueType == eScalarS1) {
        // An angle runs the short way round, across ±π when that is shorter.
        line.m_y1 = line.m_y0 + S1::diff(line.m_y1, line.m_y0);
    }
}

// Uses chord slopes, so the result jumps at knots. On an inner knot it is the mean of both sides:
// slopes 1 and 3 give 2. Outside the knots, or without pieces, the result is kNoDerivative.
double CProfile::GetDerivativeAt(double x) const
{
    LineVal segment;
    LineVal following;
    for (int i = 0; i < GetSize(); ++i) {
        if (x < GetKnot(i) || x > GetKnot(i + 1)) {
            continue;
        }
        GetLineAt(i, segment);
        // Pieces include both ends, so an inner knot is first met as the end of the piece on its
        // left, and the right one is looked up here. At the first knot there is no left side to
        // average with.
        if (x == GetKnot(i + 1) && i + 1 < GetSize() && x != GetKnot(0)) {
            GetLineAt(i + 1, following);
            return 0.5 * (segment.GetDerivativeAt(x) + following.GetDerivativeAt(x));
        }
        return segment.GetDerivativeAt(x);
    }
    return kNoDerivative;
}

// Follows the same search as GetDerivativeAt. An x outside the knots leaves n untouched, so the
// caller must have set it beforehand.
void CProfile::GetNormalAt(float x, float* n) const
{
    const double position = x;
    LineVal segment;
    LineVal following;
    for (int i = 0; i < GetSize(); ++i) {
        if (position < GetKnot(i) || position > GetKnot(i + 1)) {
            continue;
        }
        GetLineAt(i, segment);
        segment.GetNormal(x, n);
        if (position == GetKnot(i + 1) && i + 1 < GetSize() && position != GetKnot(0)) {
            float other[2];
            GetLineAt(i + 1, following);
            following.GetNormal(x, other);
            // The mean is not rescaled to unit length: (1, 0) and (0, 1) give (0.5, 0.5).
            n[0] = (n[0] + other[0]) * 0.5f;
            n[1] = (n[1] + other[1]) * 0.5f;
        }
        return;
    }
}

// Asks each piece for its own minimum instead of comparing knot values. A profile without pieces
// returns kExtremeStart.
double CProfile::GetMinVal() const
{
    AxiBaseScope scope(m_pBase);
    double minimum = kExtremeStart;
    for (int i = 0; i < GetSize(); ++i) {
        minimum = std::min(minimum, GetPiece(i)->GetMinVal(nullptr));
    }
    return minimum;
}

// Mirrors GetMinVal, and a profile without pieces returns -kExtremeStart.
double CProfile::GetMaxVal() const
{
    AxiBaseScope scope(m_pBase);
    double maximum = -kExtremeStart;
    for (int i = 0; i < GetSize(); ++i) {
        maximum = std::max(maximum, GetPiece(i)->GetMaxVal(nullptr));
    }
    return maximum;
}

void CProfile::GetRange(RangeR1& range) const
{
    AxiBaseScope scope(m_pBase);
    range.Reset();
    RangeR1 piece;
    for (int i = 0; i < GetSize(); ++i) {
        GetPiece(i)->GetRange(piece);
        if (i == 0) {
            // The first piece replaces the range outright, so the result does not depend on what
            // Reset leaves in it.
            range = piece;
        } else {
            range.Include(piece);
        }
    }
}

// Fills r with first knot, last knot, lowest and highest value. Only values at the knots count, so
// an arc that bulges past its ends can exceed this rectangle.
void CProfile::GetRect(double r[4]) const
{
    r[0] = GetKnot(0);
    r[1] = GetKnot(GetKnotCount() - 1);
    r[2] = kExtremeStart;
    r[3] = -kExtremeStart;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        const double v = GetValAtKnot(k);
        r[2] = std::min(r[2], v);
        r[3] = std::max(r[3], v);
    }
}

// Finds how far the value at knot k may move, given the pieces that meet there. Without an arc on
// either side the range is unbounded. With an arc only behind the knot, that arc decides alone; an
// arc before it is examined together with whatever follows.
void CProfile::GetAxiPtRange(int k, RangeR1& range) const
{
    AxiBaseScope scope(m_pBase);
    CAxiLine* previous = nullptr;
    CAxiLine* next = nullptr;
    GetAdjoinedElements(k, &previous, &next);
    const bool cartesian = m_eValueType == eScalarR1;
    if (!previous || previous->GetLineType() != eLineElemArc) {
        if (next && next->GetLineType() == eLineElemArc) {
            static_cast<CAxiArc*>(next)->GetRange(GetPoint(k)->GetParam(), range);
        } else {
            range.Set(-kAxialUnbounded, kAxialUnbounded);
        }
        return;
    }
    // This overwrites arc 0 of the shared work pair, so anything UpdateTempStrip loaded earlier is
    // lost.
    CMArc* workArc = m_stripTemp.GetArc(0);
    static_cast<CAxiArc*>(previous)->ToMArc(*workArc, true, false);
    if (!next) {
        workArc->GetEndCoordRange(1, false, cartesian, range);
        return;
    }
    std::unique_ptr<CMLine> following = CMLine::Create(
        eLineCreateEnd, next->GetLineType() == eLineElemArc ? CMLine::eSegmentArc : CMLine::eSegmentLine);
    // The follower borrows the work arc's end as its start, so both elements meet in one and the
    // same point.
    following->SetP(workArc->GetQ());
    next->ToMLine(following.get());
    workArc->GetConnectorRange(1, false, following.get(), cartesian, range);
    // The element owns neither end: the first is the work arc's, the second it created.
    std::unique_ptr<C2DPoint> createdEnd(following->GetQ());
    following->SetP(nullptr);
    following->SetQ(nullptr);
}

bool CProfile::HasRoots() const
{
    AxiBaseScope scope(m_pBase);
    for (int i = 0; i < GetSize(); ++i) {
        if (GetPiece(i)->HasRoots()) {
            return true;
        }
    }
    return false;
}

// Checks the structure first: n pieces need n + 1 knots and n + 1 points. With checkModified set,
// m_bModified must also agree with the flags of the points and pieces.
bool CProfile::IsValid(bool checkModified) const
{
    if (!m_pBase || GetSize() + 1 != GetKnotCount() || m_arrPoints.GetSize() != GetSize() + 1) {
        return false;
    }
    AxiBaseScope scope(m_pBase);
    for (int i = 0; i < GetSize(); ++i) {
        const CAxiLine* piece = GetAt(i);
        // Pointers are compared, not values: a piece must refer to the very objects in the point
        // array, or an edit of a point would not reach it.
        if (!piece || !piece->IsValid() || piece->GetStartPoint() != m_arrPoints.GetAt(i) ||
            piece->GetEndPoint() != m_arrPoints.GetAt(i + 1)) {
            return false;
        }
    }
    bool pointModified = false;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        const CAxiPointBase* point = m_arrPoints.GetAt(k);
        if (!point || !point->IsValid() || point->GetValueType() != m_eValueType) {
            return false;
        }
        pointModified |= point->IsModified();
    }
    if (!checkModified) {
        return true;
    }
    bool modified = pointModified;
    for (int i = 0; !modified && i < GetSize(); ++i) {
        modified = GetAt(i)->IsModified();
    }
    return modified == m_bModified;
}

namespace {

/// Whether every knot value of the profile passes `test`; true for a profile without points.
template <typename Test>
bool EveryKnotValue(const CProfile& profile, Test test)
{
    for (int k = 0; k < profile.GetPointCount(); ++k) {
        if (!test(profile.GetValAtKnot(k))) {
            return false;
        }
    }
    return true;
}

} // namespace

// This and the comparisons below look at knot values only, not at the course between them.
bool CProfile::operator==(double v) const
{
    return EveryKnotValue(*this, [v](double value) { return std::abs(value - v) <= kValueTolerance; });
}

// The comparisons are not opposites of each other: a profile with the values 1 and 3 is neither <
// 2 nor >= 2.
bool CProfile::operator<(double v) const
{
    return EveryKnotValue(*this, [v](double value) { return value < v; });
}

bool CProfile::operator<=(double v) const
{
    // Because the test is negated, a NaN value passes here, while it fails operator<.
    return EveryKnotValue(*this, [v](double value) { return !(value > v); });
}

bool CProfile::operator>(double v) const
{
    return EveryKnotValue(*this, [v](double value) { return value > v; });
}

bool CProfile::operator>=(double v) const
{
    return EveryKnotValue(*this, [v](double value) { return !(value < v); });
}

// Scales the points first and then fits each piece to them. A factor within the tolerance of 1
// changes nothing.
CProfile& CProfile::operator*=(double factor)
{
    if (std::abs(factor - 1.0) < kValueTolerance) {
        return *this;
    }
    if (!m_bInitOK || GetSize() != GetKnotCount() - 1) {
        Init();
    }
    AxiBaseScope scope(m_pBase);
    // The arcs' middle values are taken before the ends move, so that each is scaled once.
    std::vector<double> middles(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        middles[i] = GetPiece(i)->GetFuncVal(0.5 * (GetKnot(i) + GetKnot(i + 1)), false);
    }
    bool changed = false;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        changed |= GetPoint(k)->SetVal(factor * GetValAtKnot(k), false);
    }
    for (int i = 0; i < GetSize(); ++i) {
        if (CAxiArc* arc = GetArc(i)) {
            const double middle = 0.5 * (GetKnot(i) + GetKnot(i + 1));
            // The arc is refitted through its scaled middle value. With factor 2, ends 1 and 3 and
            // middle 2.5, the ends are 2 and 6 by now and the arc is led through 5.
            changed |= arc->SetValAt(middle, factor * middles[i], false, true) > eModsNone;
        } else {
            changed |= GetPiece(i)->Mult(factor) > eModsNone;
        }
    }
    if (changed) {
        m_bModified = true;
    }
    return *this;
}

bool CProfile::IsModified() const
{
    AxiBaseScope scope(m_pBase);
    for (int i = 0; i < GetSize(); ++i) {
        if ((m_arrPoints.GetAt(i) && m_arrPoints.GetAt(i)->IsModified()) || (GetAt(i) && GetAt(i)->IsModified())) {
            return true;
        }
    }
    return false;
}

bool CProfile::IsModified(int i, bool point) const
{
    AxiBaseScope scope(m_pBase);
    return point ? GetPoint(i)->IsModified() : GetPiece(i)->IsModified();
}

// Sets the flag on the profile, its points and its pieces alike. Empty slots are skipped.
void CProfile::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        if (CAxiPointBase* point = m_arrPoints.GetAt(k)) {
            point->SetModifiedFlag(modified);
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        if (CAxiLine* piece = GetAt(i)) {
            // The qualified call runs Elemt's own version even if the piece class overrides it;
            // the points have already been handled above.
            piece->Elemt::SetModifiedFlag(modified);
        }
    }
}

// Touches the points only: the flags of the pieces and m_bModified keep their state.
void CProfile::ClearModifiedFlags()
{
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        if (CAxiPointBase* point = m_arrPoints.GetAt(k)) {
            point->SetModifiedFlag(false);
        }
    }
}

void CProfile::DiscardModified()
{
    // The profile's flag is the gate here and in PopModified, so an edit that did not raise it is
    // not taken back.
    if (!m_bModified) {
        return;
    }
    for (int i = 0; i < GetSize(); ++i) {
        GetPiece(i)->DiscardModified();
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        GetPoint(k)->DiscardModified();
    }
}

void CProfile::PopModified(bool clear)
{
    if (!m_bModified) {
        return;
    }
    AxiBaseScope scope(m_pBase);
    for (int i = 0; i < GetSize(); ++i) {
        GetPiece(i)->PopModified(clear);
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        GetPoint(k)->PopModified(clear);
    }
    // Without clear the profile still counts as modified, so a later call passes the gate again.
    if (clear) {
        m_bModified = false;
    }
}

// Every piece refreshes its flag, even after a modified one is found, while the points are
// searched only if no piece is modified. The profile's flag can be raised here but is not lowered.
bool CProfile::UpdateModifiedFlags()
{
    AxiBaseScope scope(m_pBase);
    bool modified = false;
    for (int i = 0; i < GetSize(); ++i) {
        GetPiece(i)->UpdateModifiedFlags();
        modified |= GetPiece(i)->IsModified();
    }
    for (int k = 0; !modified && k < m_arrPoints.GetSize(); ++k) {
        modified = GetPoint(k)->IsModified();
    }
    if (modified) {
        m_bModified = true;
    }
    return m_bModified;
}

// Returns i itself if that piece is unmodified. A run of modified pieces that reaches the edge
// yields -1 going backward or GetSize() going forward, so the result need not be a valid index.
int CProfile::GetFirstNonModified(int i, bool forward) const
{
    AxiBaseScope scope(m_pBase);
    const int step = forward ? 1 : -1;
    while (i >= 0 && i < GetSize() && GetAt(i)->IsModified()) {
        i += step;
    }
    return i;
}

// The range is half open: last is one past the final modified piece. If pieces 2, 3 and 4 are
// modified and i is 3, the forward search stops at 5 and the backward one at 1, which gives first
// = 2 and last = 5. If neither i nor the piece before it is modified, first and last are equal.
bool CProfile::FindModifiedRange(int i, int& first, int& last) const
{
    last = GetFirstNonModified(i, true);
    first = i < 1 ? i : GetFirstNonModified(i - 1, false) + 1;
    return true;
}

} // namespace svgeom
