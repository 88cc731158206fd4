#pragma once
/// How the points of a profile line are given: the one vocabulary of creation parameters and
/// profile points.

#include <cstdint>

namespace svgeom {

enum ECoordType : std::int32_t
{
    eCoordCartesian = 0,
    eCoordPolar = 1,
};

} // namespace svgeom
