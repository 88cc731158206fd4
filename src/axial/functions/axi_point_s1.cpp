#include "svgeom/axial/functions/axi_point_s1.h"

#include "axial_archive.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CAxiPointS1, CAxiPointBase, kAxialSchema)

CAxiPointS1::CAxiPointS1(const CAxiPointS1& src) : CAxiPointBase(src.GetKnot()), m_angle(src.m_angle) {}

CAxiPointS1& CAxiPointS1::operator=(const CAxiPointS1& src)
{
    CAxiPointBase::Copy(&src, false);
    return *this;
}

CAxiPointS1& CAxiPointS1::operator=(S1 a)
{
    m_angle = a;
    return *this;
}

double CAxiPointS1::GetSegmentVal(const CAxiPointBase& other, double r, bool saved) const
{
    return S1(GetVal(saved)).GetSegmentPoint(S1(other.GetVal(saved)), r).GetAngle();
}

double CAxiPointS1::GetVal(bool saved) const
{
    if (saved && GetStackCount() > 0 && IsModified()) {
        return GetState(0)->m_angle.GetAngle();
    }
    return m_angle.GetAngle();
}

bool CAxiPointS1::ChangeVal(double delta, bool push)
{
    if (std::abs(S1::Factorize(delta)) < kAxialTolerance) {
        return false;
    }
    if (push) {
        Push();
    }
    m_angle += S1(delta);
    SetModifiedFlag(true);
    return true;
}

bool CAxiPointS1::SetVal(double v, bool push)
{
    if (std::abs(m_angle.GetAngle() - S1::Factorize(v)) < kAxialTolerance) {
        return false;
    }
    if (push) {
        Push();
    }
    m_angle = v;
    SetModifiedFlag(true);
    return true;
}

std::unique_ptr<CAxiPointBase> CAxiPointS1::Create() const
{
    return std::make_unique<CAxiPointS1>();
}

bool CAxiPointS1::IsValid() const
{
    return m_angle.IsValid() && CAxiPointBase::IsValid();
}

void CAxiPointS1::Serialize(CArchive& ar)
{
    CAxiPointBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_angle.GetAngle();
    } else {
        m_angle = ReadAxialValue(ar);
    }
}

} // namespace svgeom
