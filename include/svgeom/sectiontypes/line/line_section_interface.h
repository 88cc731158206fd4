#pragma once
/// `ILineSection_SV`, through which hosts read and replace the curve of a line section.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/shapes/curve_interface.h"

namespace svgeom {

struct ILineSection_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("FB0001B1-B1F6-48B5-9562-E955F21B1D4A");
    /// The line's own `ICurve`, with a reference; null without a line.
    virtual HRESULT GetCurve(ICurve** curve) = 0;
    /// Replaces the line by the library line behind `curve`; null removes the line.
    virtual HRESULT SetCurve(IUnknown* curve) = 0;

protected:
    ~ILineSection_SV() = default;
};

} // namespace svgeom
