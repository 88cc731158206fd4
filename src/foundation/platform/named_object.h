#pragma once
// Where named mutexes and events live: files in a folder that only this user may enter.

#include "svgeom/foundation/platform/types.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace svgeom::named {

/// The mode of the files of named objects: the user's alone.
constexpr unsigned kPrivateFileMode = 0600;

/// The private folder of named objects, created when missing: `$XDG_RUNTIME_DIR/svgeom` when that
/// variable is absolute, else `/tmp/svgeom-<uid>`. Empty when the folder cannot be made, or is not a
/// folder of this user that others cannot enter (it is then not used, as it may be someone's trap).
std::string Folder();

/// The file of the named object `name` of `kind` (a word such as "mutex"), in the private folder;
/// empty when there is none. Every name maps to its own file name.
std::string PathOf(std::string_view kind, std::string_view name);

/// The moment at which a wait of `timeoutMs` ends; nothing for `kInfinite`.
std::optional<std::chrono::steady_clock::time_point> Deadline(DWORD timeoutMs);

/// Sleeps before the next look at a polled object, a little longer each time up to a bound; false,
/// without sleeping, once `deadline` has passed.
bool PauseUntilRetry(const std::optional<std::chrono::steady_clock::time_point>& deadline,
                     std::chrono::milliseconds& pause);

/// Whether the open file `fd` is still the file at `path` (and not one removed in the meantime).
bool IsFileAt(int fd, const std::string& path);

} // namespace svgeom::named
