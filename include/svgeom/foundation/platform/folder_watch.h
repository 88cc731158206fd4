#pragma once
/// Waiting for a folder to change: a file in it written, created, removed or renamed. Subfolders are
/// not watched.

#include "types.h"

#include <string>

namespace svgeom {

/// Waits at most `timeoutMs` milliseconds for a change in `folder`; true when one came. An empty
/// folder, or one that cannot be watched, returns false at once.
bool twWaitForFolderChange(const std::string& folder, DWORD timeoutMs);

} // namespace svgeom
