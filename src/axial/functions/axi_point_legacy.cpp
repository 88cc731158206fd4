#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/foundation/legacy/og_axial_elements.h"

// Conversions of the axial points into the legacy points.

namespace svgeom {

void CAxiPointBase::CopyToOg(OG::AxiPointBase* dst) const
{
    if (!dst) {
        return;
    }
    dst->SetKnot(GetKnot());
    dst->SetVal(GetVal(false));
}

void CAxiPoint::CopyToOg(OG::AxiPoint* dst) const
{
    CAxiPointBase::CopyToOg(dst);
    if (dst) {
        dst->SetVal(m_dValue);
    }
}

void CAxiPointS1::CopyToOg(OG::AxiPointS1* dst) const
{
    CAxiPointBase::CopyToOg(dst);
    if (dst) {
        dst->SetAngle(m_angle.GetAngle());
    }
}

} // namespace svgeom
