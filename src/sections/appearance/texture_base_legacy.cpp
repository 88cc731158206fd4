/*
 * Copies a texture's enabled and blend switches to and from its OG counterpart; file name and
 * image state stay behind.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/legacy/og_material.h"
#include "svgeom/sections/appearance/texture_base.h"

namespace svgeom {

TextureBase::TextureBase(OG::TextureBase& legacy)
{
    Construct();
    Copy(&legacy);
}

TextureBase* TextureBase::CloneOG(OG::TextureBase* legacy)
{
    if (!legacy) {
        return nullptr;
    }
    // The caller owns the reference this texture is created with and must release it, as
    // MaterialBase::Copy does.
    TextureBase* texture = dynaModuleGeom.CreateTexture();
    if (texture) {
        texture->Copy(legacy);
    }
    return texture;
}

void TextureBase::Copy(OG::TextureBase* legacy)
{
    if (legacy) {
        // Set directly rather than through Enable, so the owning material is not marked modified.
        m_bEnabled = legacy->IsEnabled();
        m_bBlendMode = legacy->GetBlendMode();
    }
}

void TextureBase::CopyTo(OG::TextureBase* legacy) const
{
    if (legacy) {
        legacy->Enable(m_bEnabled);
        legacy->SetBlendMode(m_bBlendMode);
    }
}

OG::TextureBase* TextureBase::CloneOG() const
{
    auto* legacy = new OG::TextureBase();
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
