#pragma once
// The environment variables and account data that place a user's folders.

#include <string>
#include <string_view>
#include <vector>

namespace svgeom::env {

bool IsAbsolute(std::string_view path);
/// `path` without trailing `/`, though `/` itself stays.
std::string WithoutTrailingSlash(std::string path);
/// The value of the environment variable `name`; empty when it is unset.
std::string Get(const char* name);
/// The user's home folder: `$HOME` when absolute, else the account's; empty when unknown.
std::string HomeFolder();
/// The XDG configuration folders in order of precedence, each without a trailing `/`.
std::vector<std::string> ConfigFolders();

} // namespace svgeom::env
