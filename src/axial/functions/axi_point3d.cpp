#include "svgeom/axial/functions/axi_point3d.h"

#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(AxiPoint3D, Elemt)

AxiPoint3D& AxiPoint3D::operator=(const AxiPoint3D& o)
{
    Copy(o, false);
    return *this;
}

bool AxiPoint3D::Copy(const AxiPoint3D& o, bool push)
{
    if (!IsBound() || !o.IsBound()) {
        return false;
    }
    const bool first = m_pFirst->Copy(o.m_pFirst, push);
    const bool second = m_pSecond->Copy(o.m_pSecond, push);
    return second || first;
}

bool AxiPoint3D::Copy(const C2DPoint& pt)
{
    if (!IsBound()) {
        return false;
    }
    const bool first = m_pFirst->SetVal(pt[0], false);
    const bool second = m_pSecond->SetVal(pt[1], false);
    return first || second;
}

bool AxiPoint3D::Copy(const C2DPoint* pt, bool push)
{
    if (!IsBound() || !pt) {
        return false;
    }
    if (push) {
        m_pFirst->Push();
        m_pSecond->Push();
    }
    return Copy(*pt);
}

double AxiPoint3D::GetAxiPosn() const
{
    return m_pFirst ? m_pFirst->GetKnotPosn() : 0.0;
}

int AxiPoint3D::GetKnotNumber() const
{
    return m_pSecond ? m_pSecond->GetKnot() : kNoKnot;
}

ECoordType AxiPoint3D::GetCoordType() const
{
    return m_pSecond && m_pSecond->GetValueType() == eScalarS1 ? eCoordPolar : eCoordCartesian;
}

void AxiPoint3D::To2DPoint(C2DPoint& pt, bool native) const
{
    if (!IsBound()) {
        return;
    }
    pt.Set(m_pFirst->GetVal(false), m_pSecond->GetVal(false));
    if (!native && GetCoordType() == eCoordPolar) {
        pt.ToCartesian();
    }
}

void AxiPoint3D::ToSMat(SMat& v) const
{
    if (!IsBound()) {
        return;
    }
    v = SMat(m_pFirst->GetVal(false), m_pSecond->GetVal(false), GetAxiPosn());
}

int AxiPoint3D::Modify(const C2DPoint& pt, bool toPolar)
{
    if (!IsBound()) {
        return 0;
    }
    C2DPoint value(pt);
    if (toPolar && GetCoordType() == eCoordPolar) {
        value.ToPolar();
    }
    const bool first = m_pFirst->SetVal(value[0], true);
    const bool second = m_pSecond->SetVal(value[1], true);
    return first || second ? 1 : 0;
}

int AxiPoint3D::Modify(const AxiPoint3D& o, bool toPolar)
{
    if (!o.IsBound()) {
        return 0;
    }
    C2DPoint value;
    o.To2DPoint(value, true);
    return Modify(value, toPolar);
}

void AxiPoint3D::DiscardModified()
{
    if (IsBound()) {
        m_pFirst->DiscardModified();
        m_pSecond->DiscardModified();
    }
}

void AxiPoint3D::PopModified()
{
    if (IsBound()) {
        m_pFirst->PopModified();
        m_pSecond->PopModified();
    }
}

void AxiPoint3D::Pop()
{
    if (IsBound()) {
        m_pFirst->Pop();
        m_pSecond->Pop();
    }
}

} // namespace svgeom
