#include "svgeom/axial/functions/axi_point.h"

#include "axial_archive.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CAxiPoint, CAxiPointBase, kAxialSchema)

CAxiPoint::CAxiPoint(const CAxiPoint& src) : CAxiPointBase(src.GetKnot()), m_dValue(src.m_dValue) {}

CAxiPoint& CAxiPoint::operator=(const CAxiPoint& src)
{
    CAxiPointBase::Copy(&src, false);
    return *this;
}

double CAxiPoint::GetSegmentVal(const CAxiPointBase& other, double r, bool saved) const
{
    return Blend(GetVal(saved), other.GetVal(saved), r);
}

double CAxiPoint::GetVal(bool saved) const
{
    if (saved && GetStackCount() > 0 && IsModified()) {
        return GetState(0)->m_dValue;
    }
    return m_dValue;
}

bool CAxiPoint::ChangeVal(double delta, bool push)
{
    if (std::abs(delta) < kAxialTolerance) {
        return false;
    }
    if (push) {
        Push();
    }
    m_dValue += delta;
    SetModifiedFlag(true);
    return true;
}

bool CAxiPoint::SetVal(double v, bool push)
{
    if (std::abs(m_dValue - v) < kAxialTolerance) {
        return false;
    }
    if (push) {
        Push();
    }
    m_dValue = v;
    SetModifiedFlag(true);
    return true;
}

std::unique_ptr<CAxiPointBase> CAxiPoint::Create() const
{
    return std::make_unique<CAxiPoint>();
}

CAxiPoint& CAxiPoint::operator*=(double f)
{
    m_dValue *= f;
    return *this;
}

bool CAxiPoint::operator==(const CAxiPoint& other) const
{
    return GetKnot() == other.GetKnot() && std::abs(m_dValue - other.m_dValue) <= kAxialTolerance;
}

void CAxiPoint::Serialize(CArchive& ar)
{
    CAxiPointBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dValue;
    } else {
        m_dValue = ReadAxialValue(ar);
    }
}

} // namespace svgeom
