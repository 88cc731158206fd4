/*
 * Finds the user's home and the folders to search for configuration, from environment variables
 * with fixed fallbacks. Paths that are not absolute are ignored, and trailing slashes are removed.
 * ConfigFolders lists the user's own folder first, then the system ones in their given order.
 */
#include "environment.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace svgeom::env {

namespace {

std::string AccountHome()
{
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // Looks up the effective user; a failed call, a missing entry and a missing folder each give
    // an empty string.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

} // namespace

bool IsAbsolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

std::string WithoutTrailingSlash(std::string path)
{
    // Stops at one character, so the root "/" survives.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string Get(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder()
{
    std::string home = Get("HOME");
    // An unset or relative HOME falls back to the account entry.
    if (!IsAbsolute(home)) {
        home = AccountHome();
    }
    return IsAbsolute(home) ? WithoutTrailingSlash(home) : std::string();
}

std::vector<std::string> ConfigFolders()
{
    std::vector<std::string> folders;
    const std::string configHome = Get("XDG_CONFIG_HOME");
    if (IsAbsolute(configHome)) {
        folders.push_back(WithoutTrailingSlash(configHome));
    } else if (const std::string home = HomeFolder(); !home.empty()) {
        folders.push_back(home + "/.config");
    }
    std::string dirs = Get("XDG_CONFIG_DIRS");
    if (dirs.empty()) {
        dirs = "/etc/xdg";
    }
    // Splits at colons: "/a::/b/" gives "/a" and "/b", the empty middle part being dropped.
    // Without a further colon the end of the text is used, and the next start lies past it.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
        const std::string folder = dirs.substr(start, colon - start);
        if (IsAbsolute(folder)) {
            folders.push_back(WithoutTrailingSlash(folder));
        }
        start = colon + 1;
    }
    return folders;
}

} // namespace svgeom::env
