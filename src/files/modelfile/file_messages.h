#pragma once
// The messages that the model files show when a file cannot be had, each with the place of its path.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

constexpr const char* kCannotCreateMessage = " Could not open file \n%s";
constexpr const char* kCannotReadMessage = " Could not read model\n%s\nThe file does not exist";
constexpr const char* kCannotOpenMessage = "Could not open\n%s";
/// A save whose new file could not be completed or put in place; the failed step follows on a line.
constexpr const char* kCannotSaveMessage = " Could not save file \n%s";
/// A load of a path that names a pipe, a device or a folder.
constexpr const char* kNotAFileMessage = " Could not read model\n%s\nIt is no regular file";

/// The message with the path in place of its "%s". The path is taken as it stands, since it may
/// hold any character, a per cent sign included.
CString WithPath(const char* message, const CString& path);

} // namespace svgeom
