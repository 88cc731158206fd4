#pragma once
/// An oriented line or plane that a host edits: a point and a unit direction (a plane's normal).

#include "svgeom/sections/items/location_interface.h"

namespace svgeom {

struct IAxis : ILocation
{
    static constexpr GUID kIid = MakeGuid("11AC41C1-C326-4E40-81F6-A76C42CA4D25");
    virtual HRESULT GetDirection(double* x, double* y, double* z) = 0;
    virtual HRESULT SetDirection(double x, double y, double z) = 0;

protected:
    ~IAxis() = default;
};

/// The `IAxis` part of an owner, declared once as `LocationPart` is and defined by each owner in its
/// own source. `Tag` tells apart two axis parts of one owner.
template <typename Owner, typename Tag = void>
class AxisPart : public InterfacePart<Owner, IAxis>
{
public:
    using InterfacePart<Owner, IAxis>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetLocation(double* x, double* y, double* z) override;
    HRESULT SetLocation(double x, double y, double z) override;
    HRESULT GetDirection(double* x, double* y, double* z) override;
    HRESULT SetDirection(double x, double y, double z) override;
};

} // namespace svgeom
