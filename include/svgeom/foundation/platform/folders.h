#pragma once
/// The folders that the system gives a user.

#include <string>

namespace svgeom {

/// The folder for temporary files: `$TMPDIR`, else `/tmp`, always ending in `/`.
std::string GetTempFolder();
/// The user's data folder: `$XDG_DATA_HOME` when it is absolute, else `~/.local/share`, without a
/// trailing `/`; empty when the home folder is unknown. It is not created.
std::string GetUserDataFolder();

} // namespace svgeom
