#include "svgeom/axial/functions/axi_position.h"

#include "svgeom/axial/functions/axi_base.h"

namespace svgeom {

double AxialPosition::Convert(const CAxiBase& base, int link)
{
    m_dRatio = base.ParamToNatRatio(m_x, link);
    m_pBase = &base;
    m_nLink = link;
    return m_dRatio;
}

} // namespace svgeom
