#pragma once
/// `IPipeSection`, through which hosts read and change a pipe: its axis, its diameters, whether it
/// is a thick-walled solid, and whether it keeps a mesh.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/shapes/curve_interface.h"

namespace svgeom {

struct IPipeSection : IUnknown
{
    static constexpr GUID kIid = MakeGuid("ADA0FA17-BCF6-4812-8A23-EB2B88556CB3");
    /// The axis line's `ICurve`, with a reference; null without a line.
    virtual HRESULT GetAxis(ICurve** axis) = 0;
    /// Replaces the axis by the library line behind `axis`; null removes the line.
    virtual HRESULT SetAxis(IUnknown* axis) = 0;
    virtual HRESULT GetDiameter(double* diameter) = 0;
    virtual HRESULT SetDiameter(double diameter) = 0;
    virtual HRESULT GetInnerDiameter(double* diameter) = 0;
    virtual HRESULT SetInnerDiameter(double diameter) = 0;
    virtual HRESULT GetIsSolid(VARIANT_BOOL* solid) = 0;
    virtual HRESULT SetIsSolid(VARIANT_BOOL solid) = 0;
    /// 1 when the pipe keeps no mesh, 0 when it does.
    virtual HRESULT GetRenderMode(LONG* mode) = 0;
    /// 0 keeps a mesh, any other value only a sine table.
    virtual HRESULT SetRenderMode(LONG mode) = 0;

protected:
    ~IPipeSection() = default;
};

} // namespace svgeom
