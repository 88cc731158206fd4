/*
 * Carries colours, shininess, texture and texture transform between MaterialBase and its OG
 * counterpart, in both directions.
 */
#include "svgeom/foundation/legacy/og_material.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"

namespace svgeom {

namespace {

GLColor FromLegacy(const OG::Color& c)
{
    return GLColor(c.r, c.g, c.b, c.a);
}

OG::Color ToLegacy(const GLColor& c)
{
    return OG::Color{c.R(), c.G(), c.B(), c.A()};
}

// The cast keeps the number, so both component enumerations must count ambient through specular
// alike.
OG::MaterialBase::EComponent LegacyComponent(int c)
{
    return static_cast<OG::MaterialBase::EComponent>(c);
}

} // namespace

MaterialBase::MaterialBase(OG::MaterialBase& legacy) : MaterialBase()
{
    Copy(legacy);
    // A plain TextureBase takes the place of whatever Copy attached, so the material has a texture
    // even where CreateTexture gave none.
    if (OG::TextureBase* legacyTexture = legacy.GetTexture(false)) {
        auto* texture = new TextureBase(*legacyTexture);
        AttachTexture(texture);
        texture->Release(); // the material holds it now
    }
}

void MaterialBase::Copy(OG::MaterialBase& legacy)
{
    for (int c = eAmbient; c <= eSpecular; ++c) {
        m_colors[c] = FromLegacy(legacy.GetColor(LegacyComponent(c)));
    }
    m_fShininess = legacy.GetShininess();
    if (TextureBase* texture = TextureBase::CloneOG(legacy.GetTexture(false))) {
        AttachTexture(texture);
        texture->Release();
    } else {
        // Reached when the legacy material has no texture or CreateTexture gives none; a texture
        // held before is let go.
        ReleaseTexture(/*forget=*/true);
    }
    // Without a legacy transform, the present one stays attached.
    if (const TransformParametric* transform = legacy.GetTextureTransform(false)) {
        AttachTextureTransform(new TransformParametric(*transform));
    }
}

void MaterialBase::CopyTo(OG::MaterialBase& legacy) const
{
    for (int c = eAmbient; c <= eSpecular; ++c) {
        legacy.SetColor(LegacyComponent(c), ToLegacy(m_colors[c]));
    }
    legacy.SetShininess(m_fShininess);
    // Without a texture here, the legacy material keeps its own.
    if (m_pTexture) {
        m_pTexture->CopyTo(legacy.GetTexture(/*create=*/true));
    }
    if (m_pTextureTransform) {
        *legacy.GetTextureTransform(/*create=*/true) = *m_pTextureTransform;
    }
}

} // namespace svgeom
