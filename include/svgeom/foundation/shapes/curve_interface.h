#pragma once
/// `ICurve`, a curve parametrised by relative arc length, as lines and polylines hand it to hosts.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct ICurve : IUnknown
{
    static constexpr GUID kIid = MakeGuid("A638DD14-D290-4E18-BFD5-9D041D287ADC");
    /// The point at relative arc length `t` (0 to 1).
    virtual HRESULT GetPoint(double t, double* x, double* y, double* z) = 0;
    virtual HRESULT IsClosed(VARIANT_BOOL* closed) = 0;
    virtual HRESULT Reserved() = 0;
    virtual HRESULT GetLength(double* length) = 0;

protected:
    ~ICurve() = default;
};

} // namespace svgeom
