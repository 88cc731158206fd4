#pragma once
// Vectors handed out through the three out-pointers of the location and axis interfaces.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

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
