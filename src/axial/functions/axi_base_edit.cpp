// Editing an axial base: new and moved knots, translation, scaling and splitting.

#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/functions/axi_base.h"

#include <cmath>
#include <memory>

namespace svgeom {

void CAxiBase::SetValAt(int i, double v)
{
    if (CAxiKnot* knot = GetAt(i)) {
        knot->SetValue(v);
    }
}

CAxiKnot* CAxiBase::SetNew(int i, double v)
{
    auto* knot = new CAxiKnot(v);
    if (i < GetSize()) {
        delete GetAt(i);
    }
    SetAt(i, knot);
    return knot;
}

void CAxiBase::InsertNewKnot(int index, double v)
{
    InsertAt(index, new CAxiKnot(v), 1);
}

int CAxiBase::InsertNewKnot(double v)
{
    const int link = FindLink(v);
    InsertNewKnot(link + 1, v);
    return link + 1;
}

EModsResult CAxiBase::SetKnotVal(int i, double v)
{
    const double old = GetKnotValue(i);
    if (std::abs(old - v) < kAxialTolerance) {
        return eModsNone;
    }
    SetValAt(i, v);
    if (IsValid()) {
        SetModifiedAt(i, true);
        return eModsChanged;
    }
    SetValAt(i, old);
    return eModsRejected;
}

void CAxiBase::RecentrePosition()
{
    if (!InRange(m_dCurPosn, kAxialTolerance)) {
        m_dCurPosn = RatioToParam(0.5);
    }
}

void CAxiBase::Translate(double dx)
{
    if (std::abs(dx) <= kAxialTolerance || GetSize() == 0) {
        return;
    }
    m_bModified = true;
    for (int i = 0; i < GetSize(); ++i) {
        if (CAxiKnot* knot = GetAt(i)) {
            knot->SetValue(knot->GetValue() + dx);
            // Every interval moved: whatever was built over it is out of date.
            SetModifiedAt(i, true);
        }
    }
    RecentrePosition();
}

void CAxiBase::Scale(double f, double /*unused*/)
{
    if (std::abs(f - 1.0) < kAxialTolerance) {
        return;
    }
    for (int i = 0; i < GetSize(); ++i) {
        if (CAxiKnot* knot = GetAt(i)) {
            knot->SetValue(knot->GetValue() * f);
        }
    }
    RecentrePosition();
}

void CAxiBase::Split(double x, CAxiBase& tail)
{
    // The tail owns what it held before; it starts over empty.
    tail.DeleteKnots();
    int link = FindLink(x);
    int n = GetSize();
    if (link < 0 || x > GetMax() - kAxialTolerance) {
        return;
    }
    if (!IsKnot(x, link)) {
        InsertNewKnot(link + 1, x);
        ++link;
        ++n;
    }
    // What allocates comes before the tail takes over knots of this base, so that running out of
    // memory leaves no knot held by both.
    auto first = std::make_unique<CAxiKnot>(*GetAt(link));
    tail.SetSize(n - link);
    tail.CZPtrArray<CAxiKnot>::Copy(*this, link, n - 1);
    tail.CTypedPtrArray::SetAt(0, first.release());
    RemoveAt(link + 1, n - 1 - link);
    tail.Translate(-x);
    tail.m_dCurPosn = 0.0;
    tail.SetModifiedFlag(false);
}

} // namespace svgeom
