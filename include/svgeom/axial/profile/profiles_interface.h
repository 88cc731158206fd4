#pragma once
/// `IProfiles`: how a profile point or a profile edge hands out its axial profiles, by index or by
/// the element's parameter names. Each profile comes back as its `IStrip` interface, with one
/// reference for the caller.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IProfiles : IUnknown
{
    static constexpr GUID kIid = MakeGuid("F87D6FED-291D-44F3-8E34-FBE71B83C6E2");
    /// The `IStrip` of profile `index`.
    virtual HRESULT GetProfile(int index, void** out) = 0;
    /// The profile whose index the element's parameter name `name` gives; `kUnknownName` when the
    /// name is not one of them.
    virtual HRESULT GetNamedProfile(const char* name, void** out) = 0;

protected:
    ~IProfiles() = default;
};

} // namespace svgeom
