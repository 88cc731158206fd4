// A mesh point proxy filled from a surface point.

#include "svgeom/mesh/mesh_point.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

void MeshPointProxy::CopySurfacePoint(SurfacePoint* sp)
{
    if (!sp) {
        return;
    }
    m_pSimplex = sp->GetSimplex();
    m_pt = sp->pt();
    UpdateFromSimplexAndPoint();
}

} // namespace svgeom
