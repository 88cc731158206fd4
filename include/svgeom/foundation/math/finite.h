#pragma once
/// Whether coordinates that a caller hands in are numbers at all: geometry made or moved from an
/// infinite or undefined coordinate could neither be meshed nor stored.

#include "smat.h"

#include <cmath>

namespace svgeom {

inline bool IsFinite(double x, double y, double z)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

inline bool IsFinite(const SMat& v)
{
    return IsFinite(v[0], v[1], v[2]);
}

} // namespace svgeom
