/*
 * Archives the curvature after the base line's data, the order loading relies on; a load drops the
 * polar form and saved curvatures, which are not stored.
 */
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>

namespace svgeom {

void CMArc::Serialize(CArchive& ar)
{
    CMLine::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dCurv;
        return;
    }
    ar >> m_dCurv;
    if (!std::isfinite(m_dCurv)) {
        // Cleared before the throw so that no NaN or infinity stays in the arc.
        m_dCurv = 0.0;
        throw CArchiveException(CArchiveException::badSchema, "a 2D arc with a curvature that is not finite");
    }
    m_pPolar.reset();
    ResetStack();
}

} // namespace svgeom
