/*
 * Finds the binary that holds this code by looking up a function's own address, and resolves
 * symbolic links; failure gives an empty string.
 */
#include "svgeom/foundation/platform/module_file.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>

namespace svgeom {

std::string GetLibraryFilePath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&GetLibraryFilePath), &info) == 0 || !info.dli_fname) {
        return {};
    }
    char resolved[PATH_MAX];
    return ::realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string();
}

} // namespace svgeom
