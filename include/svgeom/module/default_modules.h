#pragma once
/// The library's own small modules of the suite, so that it works alone: each answers under the id
/// of a module of the suite only while no host module holds that id, and a host's module replaces it.

namespace svgeom {

/// Registers the default modules on the command bus; the library's load calls it once.
void RegisterDefaultModules();

} // namespace svgeom
