#pragma once
/// The initialisation level that a mesh passes down to its lists and that topological queries
/// take: a higher level means more of the topology is trusted to be built.

#include <cstdint>

namespace svgeom {

enum EInitStatus : std::int32_t
{
    eInitStatusNone = 0,
    eInitStatusDefault = 1, ///< what a new list or mesh starts with
    eInitStatusLinked = 2,  ///< twin links between replicas may be followed
    eInitStatusFull = 3,    ///< the topology is complete: twins are no longer consulted
    eInitStatusNormals = 4, ///< stored face normals are reset rather than the whole layer
};

} // namespace svgeom
