#pragma once
/// `IImageOriented_SV`: a sticky rectangle whose width and height can be set, to fit an image.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct IImageOriented_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("52B2E8AB-F1F2-4C0A-A6C1-E340BFA46702");
    /// The rectangle's x length about its centre; `keepAspect` scales the height alike. A width
    /// below 0.0001 is refused.
    virtual HRESULT SetWidth(double width, VARIANT_BOOL keepAspect) = 0;
    virtual HRESULT GetWidth(double* width) = 0;
    virtual HRESULT SetHeight(double height, VARIANT_BOOL keepAspect) = 0;
    virtual HRESULT GetHeight(double* height) = 0;
    /// Not implemented.
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;

protected:
    ~IImageOriented_SV() = default;
};

} // namespace svgeom
