#include "svgeom/axial/functions/axi_point_base.h"

#include "axial_archive.h"

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CAxiPointBase, Elemt, kAxialSchema)

CAxiPointBase::CAxiPointBase(const CAxiPointBase& src) : Elemt()
{
    Copy(&src, false);
}

double CAxiPointBase::GetSegmentVal(const CAxiPointBase& /*other*/, double /*r*/, bool /*saved*/) const
{
    return 0.0;
}

double CAxiPointBase::GetVal(bool /*saved*/) const
{
    return 0.0;
}

bool CAxiPointBase::ChangeVal(double /*delta*/, bool /*push*/)
{
    return false;
}

bool CAxiPointBase::SetVal(double /*v*/, bool /*push*/)
{
    return false;
}

std::unique_ptr<CAxiPointBase> CAxiPointBase::Create() const
{
    return std::make_unique<CAxiPointBase>();
}

double CAxiPointBase::GetKnotPosn() const
{
    const CAxiBase* base = theState.m_pBase;
    return base ? base->GetKnotValue(m_nKnot) : 0.0;
}

bool CAxiPointBase::IsModified() const
{
    if (Elemt::IsModified()) {
        return true;
    }
    const CAxiBase* base = theState.m_pBase;
    return base && m_nKnot >= 0 && m_nKnot < base->GetSize() && base->IsModified(m_nKnot);
}

bool CAxiPointBase::Copy(const CAxiPointBase* src, bool push, bool saved)
{
    if (!src || (!saved && *this == *src)) {
        return false;
    }
    m_nKnot = src->m_nKnot;
    return SetVal(src->GetVal(saved), push);
}

bool CAxiPointBase::Copy(const C2DPoint* p, bool push)
{
    return p && SetVal(p->Y(), push);
}

void CAxiPointBase::CopyObject(const Elemt* src)
{
    if (const auto* point = dynamic_cast<const CAxiPointBase*>(src)) {
        Copy(point, false);
    }
}

std::unique_ptr<CAxiPointBase> CAxiPointBase::CreateCopy() const
{
    std::unique_ptr<CAxiPointBase> copy = Create();
    copy->Copy(this, false);
    return copy;
}

bool CAxiPointBase::To2DPoint(C2DPoint* p) const
{
    if (!theState.m_pBase || !p) {
        return false;
    }
    bool changed = false;
    const double x = GetKnotPosn();
    const double y = GetVal(false);
    if (std::abs(p->X() - x) > kAxialTolerance) {
        p->SetX(x);
        changed = true;
    }
    if (std::abs(p->Y() - y) > kAxialTolerance) {
        p->SetY(y);
        changed = true;
    }
    return changed;
}

bool CAxiPointBase::operator==(const CAxiPointBase& other) const
{
    return m_nKnot == other.m_nKnot && std::abs(GetVal(false) - other.GetVal(false)) <= kAxialTolerance;
}

void CAxiPointBase::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_nKnot);
        return;
    }
    std::int32_t knot = 0;
    ar >> knot;
    if (knot < 0) {
        throw CArchiveException(CArchiveException::genericException, "axial point: negative knot index");
    }
    m_nKnot = knot;
}

/// Reads a stored value and refuses one that is not a number.
double ReadAxialValue(CArchive& ar)
{
    double value = 0.0;
    ar >> value;
    if (!std::isfinite(value)) {
        throw CArchiveException(CArchiveException::genericException, "axial point: value is not finite");
    }
    return value;
}

} // namespace svgeom
