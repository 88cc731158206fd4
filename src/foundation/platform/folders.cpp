/*
 * Picks the folders for temporary files and user data from the environment, falling back on `/tmp`
 * and the home folder; the first ends in `/`, the second is empty without a home.
 */
#include "svgeom/foundation/platform/folders.h"

#include "environment.h"

namespace svgeom {

std::string GetTempFolder()
{
    std::string folder = env::Get("TMPDIR");
    if (folder.empty()) {
        folder = "/tmp";
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string GetUserDataFolder()
{
    const std::string dataHome = env::Get("XDG_DATA_HOME");
    if (env::IsAbsolute(dataHome)) {
        return env::WithoutTrailingSlash(dataHome);
    }
    const std::string home = env::HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

} // namespace svgeom
