#pragma once
/// A point of a scene object that a host reads and moves: an item's location, a clip plane's
/// point, a symmetry's axis point or translation.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ILocation : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4D37E0D8-CBA3-46EE-9EC2-B60AF01B78E5");
    virtual HRESULT GetLocation(double* x, double* y, double* z) = 0;
    virtual HRESULT SetLocation(double x, double y, double z) = 0;

protected:
    ~ILocation() = default;
};

} // namespace svgeom
