#pragma once
/// `ILookAt`: turns a camera towards a point, an object, a location or a model's centre, keeping
/// an up direction.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ILookAt : IUnknown
{
    static constexpr GUID kIid = MakeGuid("DC05B0C6-D2EF-4E0A-B7DE-91C80A61B5E7");
    /// Turns towards `target` (three doubles) with `up` (three doubles) upwards.
    virtual HRESULT LookAt(const double* target, const double* up) = 0;
    /// Towards the location of an object of this library.
    virtual HRESULT LookAtObject(IUnknown* object, const double* up) = 0;
    /// Towards the origin that an `I3DObject` or `ILocation` reports.
    virtual HRESULT LookAtLocation(IUnknown* location, const double* up) = 0;
    /// Towards the centre of a model's box.
    virtual HRESULT LookAtObjectCenter(IUnknown* model, const double* up) = 0;

protected:
    ~ILookAt() = default;
};

} // namespace svgeom
