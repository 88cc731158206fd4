// Editing a profile's values: at positions and knots, across the whole profile, and its inverse.

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// The result of an edit that changed something when `changed`.
EModsResult Changed(bool changed)
{
    return changed ? eModsChanged : eModsNone;
}

} // namespace

// Makes the function constant. Arcs keep their kind and are only flattened, so they can be bent
// again later.
bool CProfile::SetVal(double v)
{
    if (!m_bInitOK || GetSize() != GetKnotCount() - 1) {
        Init();
    }
    bool changed = false;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        changed |= GetPoint(k)->SetVal(v, false);
    }
    for (int i = 0; i < GetSize(); ++i) {
        CAxiArc* arc = GetArc(i);
        if (arc && std::abs(arc->GetCurvature()) > kValueTolerance) {
            SetCurvAt(i, 0.0);
            changed = true;
        }
    }
    if (changed) {
        m_bModified = true;
    }
    return changed;
}

// A value already met within the tolerance returns early, so no state is pushed for an edit
// without effect.
EModsResult CProfile::SetVal(double x, double v)
{
    if (std::abs(GetValAt(x, false) - v) < kValueTolerance) {
        return eModsNone;
    }
    return SetValAt(x, v, true);
}

bool CProfile::SetValAtKnot(int k, double v)
{
    const bool changed = GetPoint(k)->SetVal(v, false);
    if (changed) {
        m_bModified = true;
    }
    return changed;
}

namespace {

// The qualified call bypasses overrides and reads the flag kept by Elemt itself, the same one that
// RestoreElement writes back.
std::pair<int, bool> ElementMark(const Elemt* e)
{
    return {e->GetStackCount(), e->Elemt::IsModified()};
}

void RestoreElement(Elemt* e, const std::pair<int, bool>& mark)
{
    // A depth of 2 at the mark and 4 now means two pops. The flag is set after them, so the marked
    // state has the last word.
    while (e->GetStackCount() > mark.first) {
        e->Pop();
    }
    e->Elemt::SetModifiedFlag(mark.second);
}

} // namespace

// Records stack depths, not values, so UndoEdit can take back only changes whose earlier state was
// pushed. Every slot of both arrays must hold an object.
CProfile::EditMark CProfile::MarkEdit() const
{
    EditMark mark;
    for (int i = 0; i < GetSize(); ++i) {
        mark.pieces.push_back(ElementMark(GetAt(i)));
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        mark.points.push_back(ElementMark(m_arrPoints.GetAt(k)));
    }
    mark.modified = m_bModified;
    return mark;
}

void CProfile::UndoEdit(const EditMark& mark)
{
    AxiBaseScope scope(m_pBase);
    for (int i = 0; i < GetSize() && i < static_cast<int>(mark.pieces.size()); ++i) {
        RestoreElement(GetAt(i), mark.pieces[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < m_arrPoints.GetSize() && k < static_cast<int>(mark.points.size()); ++k) {
        RestoreElement(m_arrPoints.GetAt(k), mark.points[static_cast<std::size_t>(k)]);
    }
    m_bModified = mark.modified;
}

// Near a knot the edit goes to the shared point, elsewhere to the piece. Results are ordered, with
// rejections below eModsNone and changes above it, which the comparisons here rely on.
EModsResult CProfile::SetValAt(double x, double v, bool push, bool nearest)
{
    if (!m_pBase) {
        return eModsRejected;
    }
    AxiBaseScope scope(m_pBase);
    // The position is brought into the base's range first, as the link and both knots are derived
    // from it.
    x = m_pBase->ToRange(x);
    const int link = m_pBase->FindLink(x);
    const double k0 = GetKnot(link);
    const double k1 = GetKnot(link + 1);
    // The lower limit keeps a usable snap zone on a very short link, where the ratio alone would
    // give almost nothing.
    const double tolerance = oglKnotSnapRatio * std::max(k1 - k0, kMinSnapLink);
    EModsResult result = eModsNone;
    if (std::abs(x - k0) >= tolerance && std::abs(x - k1) >= tolerance) {
        result = ModifyLineAt(link, x, v, push, nearest);
    } else {
        // At a knot the previous states are always kept, so that the move can be undone.
        const int knot = std::abs(x - k0) < tolerance ? link : link + 1;
        result = ModifyValAtKnot(knot, v, true);
        if (result > eModsNone) {
            m_bModified = true;
        }
    }
    if (result < eModsNone) {
        // Records the profile's name, so that the failure can be traced to it.
        theState.SetFailedDescript(m_strName);
    }
    return result;
}

EModsResult CProfile::ModifyValAtKnot(int k, double v, bool push)
{
    if (!m_pBase) {
        return eModsRejected;
    }
    AxiBaseScope scope(m_pBase);
    CAxiLine* previous = nullptr;
    CAxiLine* next = nullptr;
    GetAdjoinedElements(k, &previous, &next);
    // Two arcs meeting at the knot both depend on its value, so they are solved together on a
    // temporary strip. It is copied back only on success, and a refusal leaves the profile's own
    // pieces untouched.
    if (previous && next && previous->GetLineType() == eLineElemArc && next->GetLineType() == eLineElemArc) {
        MLinePair& pair = m_stripTemp;
        UpdateTempStrip(k);
        C2DPoint* middle = pair.GetPoint(1);
        C2DPoint target(GetKnot(k), v);
        if (m_eValueType == eScalarS1) {
            pair.FixupS1();
            if (RangeS1::IsSingular(middle->Y(), v)) {
                // The strip works with plain coordinates, where angles on both sides of the seam
                // lie a full turn apart. A v of 3.1 becomes about -3.18, close to a middle point
                // at -3.1.
                target.SetY(v >= 0.0 ? v - kRuleTwoPi : v + kRuleTwoPi);
            }
        }
        if (pair.ModifyConnector(middle, target, false) < eModsNone) {
            return eModsRejected;
        }
        return CopyTempStrip(k, push);
    }
    EModsResult r = eModsNone;
    // If just one neighbour is an arc, that arc is asked to move its end, since it can refuse a
    // value it cannot reach. Between two straight pieces the previous one moves.
    if ((!next || next->GetLineType() != eLineElemArc) && previous) {
        r = previous->ModifyEnd(false, v, push);
    } else if (next) {
        r = next->ModifyEnd(true, v, push);
    } else {
        return eModsRejected;
    }
    if (r < eModsNone) {
        return r;
    }
    if (r >= eModsChanged) {
        m_bModified = true;
    }
    return Changed(r >= eModsChanged);
}

// Null is accepted because GetArc returns it for straight pieces. The state is pushed before the
// repair and discarded if nothing changed, so no empty undo step remains.
bool CProfile::MakeArcValid(CAxiArc* arc, bool push)
{
    if (!arc) {
        return false;
    }
    if (push) {
        arc->Push();
    }
    const bool changed = arc->MakeValid();
    if (push && !changed) {
        arc->Discard();
    }
    if (changed) {
        arc->Elemt::SetModifiedFlag(true);
    }
    return changed;
}

EModsResult CProfile::ModifyLineAt(int link, double x, double v, bool push, bool nearest)
{
    if (link < 0 || link >= GetSize()) {
        return eModsRejected;
    }
    AxiBaseScope scope(m_pBase);
    // When ToLinkRange reports true, an arc is asked for the nearest shape it can take instead of
    // the exact value.
    if (m_pBase->ToLinkRange(link, x)) {
        nearest = true;
    }
    CAxiLine* piece = GetPiece(link);
    const EModsResult result = piece->GetLineType() == eLineElemArc && nearest
                                   ? static_cast<CAxiArc*>(piece)->MakeNearestAt(x, v, push)
                                   : piece->SetValAt(x, v, push, false);
    if (result < eModsNone) {
        return result;
    }
    bool changed = result > eModsNone;
    // The neighbours share their ends with the edited piece, so arcs there may no longer be valid.
    // For link 2 these are pieces 1 and 3.
    if (link >= 1) {
        changed |= MakeArcValid(GetArc(link - 1), push);
    }
    if (link + 1 < GetSize()) {
        changed |= MakeArcValid(GetArc(link + 1), push);
    }
    if (changed) {
        m_bModified = true;
    }
    return Changed(changed);
}

EModsResult CProfile::ModifyLineAt(double x, double v, bool push, bool nearest)
{
    if (!m_pBase) {
        return eModsRejected;
    }
    x = m_pBase->ToRange(x);
    return ModifyLineAt(m_pBase->FindLink(x), x, v, push, nearest);
}

EModsResult CProfile::SetCrossectionAt(double x, double v)
{
    if (!m_pBase) {
        return eModsRejected;
    }
    AxiBaseScope scope(m_pBase);
    // A position near a knot yields its point, any other the piece, so whatever is not a point can
    // be cast to a line. A position outside the knots throws.
    Elemt* target = GetElementAt(x);
    bool changed = false;
    if (auto* point = dynamic_cast<CAxiPointBase*>(target)) {
        changed = point->SetVal(v, true);
    } else {
        const EModsResult r = static_cast<CAxiLine*>(target)->SetValAt(x, v, true, false);
        if (r < eModsNone) {
            return r;
        }
        changed = r > eModsNone;
    }
    if (changed) {
        m_bModified = true;
    }
    return Changed(changed);
}

// Adding d to every point shifts the function as a whole; curvatures stay, since the ends of each
// arc move alike.
EModsResult CProfile::Modify(double d)
{
    if (std::abs(d) < kValueTolerance) {
        return eModsNone;
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        GetPoint(k)->ChangeVal(d, false);
    }
    m_bModified = true;
    return eModsChanged;
}

// Interpolates by position, not by knot number: with knots 0, 2, 10 and values from 1 to 6 the
// middle one gets 1 + 2 * 5 / 10 = 2. First and last knot must differ.
bool CProfile::MakeLine(double p, double q)
{
    const double a = GetKnot(0);
    const double b = GetKnot(GetKnotCount() - 1);
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        SetValAtKnot(k, p + (GetKnot(k) - a) * (q - p) / (b - a));
    }
    for (int i = 0; i < GetSize(); ++i) {
        SetCurvAt(i, 0.0);
    }
    return true;
}

// Puts the knots on the upper half of a circle about the origin: r = 5 with knots -3, 0, 4 gives
// 4, 5, 3, and a curvature of -0.2.
bool CProfile::MakeArc(double r)
{
    // Every knot is checked before any value moves, so that a refusal changes nothing.
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        if (r * r - GetKnot(k) * GetKnot(k) < 0.0) {
            return false;
        }
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        SetValAtKnot(k, std::sqrt(r * r - GetKnot(k) * GetKnot(k)));
    }
    for (int i = 0; i < GetSize(); ++i) {
        SetCurvAt(i, -1.0 / r);
    }
    return true;
}

bool CProfile::MakeValid()
{
    AxiBaseScope scope(m_pBase);
    bool changed = false;
    for (int i = 0; i < GetSize(); ++i) {
        changed |= GetPiece(i)->MakeValid();
    }
    if (changed) {
        m_bModified = true;
    }
    return changed;
}

EModsResult CProfile::Invert()
{
    AxiBaseScope scope(m_pBase);
    // Roots and knot values near zero have no usable reciprocal. Both tests come before the first
    // change, so a rejection alters nothing.
    if (HasRoots()) {
        return eModsRejected;
    }
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        if (std::abs(GetValAtKnot(k)) < kValueTolerance) {
            return eModsRejected;
        }
    }
    // Keeps the original arcs, whose middle values are needed after the pieces here have been
    // flattened and their ends moved.
    CProfile shape(*this);
    for (int i = 0; i < GetSize(); ++i) {
        SetCurvAt(i, 0.0);
    }
    bool pointChanged = false;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        const double v = GetValAtKnot(k);
        // A value of 1 is its own reciprocal and needs no change.
        if (std::abs(v - 1.0) > kValueTolerance) {
            pointChanged |= GetPoint(k)->SetVal(1.0 / v, false);
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        CAxiArc* arc = GetArc(i);
        if (!arc || shape.GetElemType(i) != eLineElemArc) {
            continue;
        }
        // The reciprocal of an arc is no arc, so only its ends and middle are matched. Ends 2 and
        // 4 with a middle of 2.5 become 0.5 and 0.25 with 0.4 as the target.
        const double middle = 0.5 * (GetKnot(i) + GetKnot(i + 1));
        RangeR1 reachable;
        arc->GetRangeAt(middle, nullptr, reachable);
        // The reciprocal can lie beyond what an arc between the new ends reaches, so it is limited
        // to the reachable range first.
        const double target = reachable.ToRange(1.0 / shape.GetPiece(i)->GetFuncVal(middle, false));
        if (arc->SetValAt(middle, target, false, false) >= eModsChanged) {
            m_bModified = true;
        }
    }
    if (pointChanged) {
        m_bModified = true;
    }
    return Changed(pointChanged);
}

} // namespace svgeom
