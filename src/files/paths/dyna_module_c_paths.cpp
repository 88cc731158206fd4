// DynaModuleC: the library's path and install folder.

#include "svgeom/core/dyna_module_c.h"

#include "svgeom/files/paths/install_locations.h"

namespace svgeom {

CString DynaModuleC::GetModulePath()
{
    return GetModulePathCore();
}

CString DynaModuleC::GetInstallFolder()
{
    return GetInstallFolderCore();
}

} // namespace svgeom
