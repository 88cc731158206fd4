/*
 * Holds the global module object for DMID_QUADR, which InitQuadrDll configures and then starts
 * with its extension record.
 */
#include "svgeom/foundation/shapes/dyna_module_quadr.h"

#include "svgeom/foundation/base/module_ids.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(DynaModuleQuadr, DynaModule)

namespace {

AFX_EXTENSION_MODULE& QuadrExtensionModule()
{
    // Made on the first call and kept, so Start receives the same record each time.
    static AFX_EXTENSION_MODULE record;
    return record;
}

} // namespace

DynaModuleQuadr::DynaModuleQuadr() : DynaModule(DMID_QUADR) {}

void DynaModuleQuadr::Init()
{
    ++m_nInitCount;
}

DynaModuleQuadr dynaModuleQuadr;

bool InitQuadrDll(DynaModule::EConfiguration configuration)
{
    dynaModuleQuadr.SetConfiguration(configuration);
    return dynaModuleQuadr.Start(QuadrExtensionModule());
}

} // namespace svgeom
