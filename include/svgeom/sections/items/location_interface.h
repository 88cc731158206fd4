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

/// The `ILocation` part of an owner. Its slots are declared here once; the owner befriends the part
/// and defines each slot in its own source (`template <> HRESULT LocationPart<Owner>::GetLocation`).
/// `Tag` tells apart two location parts of one owner.
template <typename Owner, typename Tag = void>
class LocationPart : public InterfacePart<Owner, ILocation>
{
public:
    using InterfacePart<Owner, ILocation>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetLocation(double* x, double* y, double* z) override;
    HRESULT SetLocation(double x, double y, double z) override;
};

} // namespace svgeom
