#include "svgeom/core/geom_start.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/geo2d/dyna_module_an_geo.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/shapes/dyna_module_quadr.h"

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
    dynaModuleAnGeo.AddUser(&dynaModuleGeom);
    dynaModuleQuadr.AddUser(&dynaModuleGeom);
    dynaModuleQuadr.Init();
}

void geomInit()
{
    dynaModuleQuadr.Init();
}

} // namespace svgeom
