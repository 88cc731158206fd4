#pragma once
/// `ITexture`: a texture as hosts reach it, on a textured element or on the texture object itself.
/// Booleans travel as −1 and 0.

#include "svgeom/foundation/platform/com.h"
#include "texture_base.h"

namespace svgeom {

struct ITexture : IUnknown
{
    static constexpr GUID kIid = kIidTexture;
    /// Loads the image file at `path`.
    virtual HRESULT Load(const char* path) = 0;
    virtual HRESULT IsLoaded(VARIANT_BOOL* loaded) = 0;
    virtual HRESULT Unload() = 0;
    virtual HRESULT Enable(VARIANT_BOOL enable) = 0;
    virtual HRESULT IsEnabled(VARIANT_BOOL* enabled) = 0;
    virtual HRESULT Blend(VARIANT_BOOL blend) = 0;
    virtual HRESULT GetBlendMode(VARIANT_BOOL* blend) = 0;
    /// Takes the texture object behind `texture` as its own.
    virtual HRESULT UseTexture(IUnknown* texture) = 0;
    /// Takes the image that the graphics module already holds under `name`.
    virtual HRESULT LoadExisting(const char* name) = 0;

protected:
    ~ITexture() = default;
};

} // namespace svgeom
