#include "svgeom/foundation/geo2d/dyna_module_an_geo.h"

#include "svgeom/foundation/base/module_ids.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(DynaModuleAnGeo, DynaModule)

DynaModuleAnGeo::DynaModuleAnGeo() : DynaModule(DMID_ANGEO) {}

DynaModuleAnGeo dynaModuleAnGeo;

} // namespace svgeom
