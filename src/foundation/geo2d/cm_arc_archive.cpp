#include "svgeom/foundation/geo2d/cm_arc.h"

#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void CMArc::Serialize(CArchive& ar)
{
    CMLine::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dCurv;
        return;
    }
    ar >> m_dCurv;
    m_pPolar.reset();
    ResetStack();
}

} // namespace svgeom
