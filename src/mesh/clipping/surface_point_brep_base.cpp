/*
 * Sets up a surface point from a location kind and its parameters; the kind goes in last because
 * Construct overwrites it with eLocnNew.
 */
#include "svgeom/mesh/clipping/surface_point_brep_base.h"

namespace svgeom {

SurfacePointBRepBase::SurfacePointBRepBase(ELocn k, const double* p)
{
    Construct();
    Initze(p);
    m_eLocn = k;
}

void SurfacePointBRepBase::Construct()
{
    m_eLocn = eLocnNew;
    m_anParam.fill(0);
}

} // namespace svgeom
