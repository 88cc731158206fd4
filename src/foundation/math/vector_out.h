#pragma once
// Vectors handed out through the three out-pointers of the location, axis and frame interfaces, and the
// tolerances with which their setters compare and normalise what they are given.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

/// A point or direction given to a setter that agrees with the stored one within this is no change.
inline constexpr double kLocationSameTol = 1e-10;
/// A direction shorter than this cannot be normalised.
inline constexpr double kAxisNormalizeTol = 1e-10;

/// Writes v to x, y and z; 0x8002000F when one of them is null.
inline HRESULT WriteVectorOut(const SMat& v, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    *x = v[0];
    *y = v[1];
    *z = v[2];
    return status::kOk;
}

} // namespace svgeom
