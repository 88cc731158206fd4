#pragma once
/// `ISticky_SV`: an object that sticks onto a section, as a sticky rectangle does.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct ISticky_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4295847D-D4EC-4A39-94C7-69723BFDC93B");
    /// Sticks onto the section behind `section`, or peels off for null; 0.
    virtual HRESULT Attach(IUnknown* section) = 0;
    virtual HRESULT Detach() = 0;
    virtual HRESULT IsAttached(VARIANT_BOOL* attached) = 0;

protected:
    ~ISticky_SV() = default;
};

} // namespace svgeom
