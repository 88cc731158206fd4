#include "svgeom/foundation/geo2d/c2d_point.h"

#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void C2DPoint::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_x << m_y << m_bCartesian;
        return;
    }
    ar >> m_x >> m_y >> m_bCartesian;
    ResetStack();
}

} // namespace svgeom
