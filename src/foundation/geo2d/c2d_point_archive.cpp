#include "svgeom/foundation/geo2d/c2d_point.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>

namespace svgeom {

void C2DPoint::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_x << m_y << m_bCartesian;
        return;
    }
    ar >> m_x >> m_y >> m_bCartesian;
    // A coordinate that is not a number would make every length and sample count built on the
    // point meaningless.
    if (!std::isfinite(m_x) || !std::isfinite(m_y)) {
        m_x = 0.0;
        m_y = 0.0;
        throw CArchiveException(CArchiveException::badSchema, "a 2D point with a coordinate that is not finite");
    }
    ResetStack();
}

} // namespace svgeom
