#include "svgeom/module/default_modules.h"

#include "svgeom/module/default_dataexc_module.h"
#include "svgeom/module/default_geomex_module.h"
#include "svgeom/module/default_graphics_module.h"
#include "svgeom/module/default_view_module.h"

namespace svgeom {

void RegisterDefaultModules()
{
    // Each default module registers with `DynaModule::ERegistration::KeepExisting`, so that a host
    // module under the same id keeps answering.
    RegisterDefaultGraphicsModule();
    RegisterDefaultGeomExModule();
    RegisterDefaultDataExcModule();
    RegisterDefaultViewModule();
}

} // namespace svgeom
