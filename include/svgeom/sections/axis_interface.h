#pragma once
/// An oriented line or plane that a host edits: a point and a unit direction (a plane's normal).

#include "svgeom/sections/location_interface.h"

namespace svgeom {

struct IAxis : ILocation
{
    static constexpr GUID kIid = MakeGuid("11AC41C1-C326-4E40-81F6-A76C42CA4D25");
    virtual HRESULT GetDirection(double* x, double* y, double* z) = 0;
    virtual HRESULT SetDirection(double x, double y, double z) = 0;

protected:
    ~IAxis() = default;
};

} // namespace svgeom
