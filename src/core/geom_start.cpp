#include "svgeom/core/geom_start.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/platform/messages.h"

namespace svgeom {

AFX_EXTENSION_MODULE& GeomExtensionModule()
{
    static AFX_EXTENSION_MODULE record;
    return record;
}

int InitGeomDll(void* /*instance*/, DynaModule::EConfiguration configuration, void* /*reserved*/)
{
    StartGeomDll(configuration);
    dynaModuleGeom.Init();
    return 1;
}

void StartGeomDll(DynaModule::EConfiguration configuration)
{
    if (configuration != DynaModule::eConfigStandard) {
        AfxMessageBox(kWrongConfigurationMessage, MB_OK);
    }
    dynaModuleGeom.SetConfiguration(configuration);
    if (!dynaModuleGeom.Start(GeomExtensionModule())) {
        return;
    }
    // TODO(DynaModuleAnGeo): dynaModuleAnGeo.AddUser(&dynaModuleGeom), before the shapes module.
    // TODO(DynaModuleQuadr): dynaModuleQuadr.AddUser(&dynaModuleGeom), then dynaModuleQuadr.Init().
}

void geomInit()
{
    // TODO(DynaModuleQuadr): dynaModuleQuadr.Init().
}

} // namespace svgeom
