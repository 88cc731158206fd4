#pragma once
/// Where this library was loaded from.

#include <string>

namespace svgeom {

/// The absolute path of the library's own file as the system loaded it; empty when the system cannot tell.
std::string GetLibraryFilePath();

} // namespace svgeom
