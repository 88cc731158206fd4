#pragma once
/// The module object of the 2D geometry library. Libraries that build on it register as its users.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class DynaModuleAnGeo : public DynaModule
{
    SVGEOM_DECLARE_DYNAMIC(DynaModuleAnGeo)
public:
    DynaModuleAnGeo();
};

extern DynaModuleAnGeo dynaModuleAnGeo;

} // namespace svgeom
