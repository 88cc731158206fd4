// Which surface points a picker may place precisely: not those on point clouds or surfaces of
// revolution, whose meshes do not carry the picked geometry exactly.

#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

bool SurfacePoint::CanPickPrecise() const
{
    if (!IsValidMin()) {
        return false;
    }
    const SceneItem* item = GetItem();
    return !dynamic_cast<const PointArraySection*>(item) && !dynamic_cast<const CSectSOR*>(item);
}

} // namespace svgeom
