#include "svgeom/foundation/legacy/og_material.h"

namespace svgeom::OG {

Color MaterialBase::GetDiffuseAmbientMixture(float diffuse) const
{
    const Color& d = m_colors[eDiffuse];
    const Color& a = m_colors[eAmbient];
    const float ambient = 1.0F - diffuse;
    return Color{diffuse * d.r + ambient * a.r, diffuse * d.g + ambient * a.g, diffuse * d.b + ambient * a.b,
                 diffuse * d.a + ambient * a.a};
}

TextureBase* MaterialBase::GetTexture(bool create)
{
    if (!m_pTexture && create) {
        m_pTexture = std::make_unique<TextureBase>();
    }
    return m_pTexture.get();
}

TransformParametric* MaterialBase::GetTextureTransform(bool create)
{
    if (!m_pTextureTransform && create) {
        m_pTextureTransform = std::make_unique<TransformParametric>();
    }
    return m_pTextureTransform.get();
}

void MaterialBase::SetSurfaceTexture(const std::string& key, TextureBase* texture)
{
    if (texture) {
        m_surfaceTextures[key].reset(texture);
    } else {
        m_surfaceTextures.erase(key);
    }
}

TextureBase* MaterialBase::GetSurfaceTexture(const std::string& key) const
{
    const auto found = m_surfaceTextures.find(key);
    return found == m_surfaceTextures.end() ? nullptr : found->second.get();
}

} // namespace svgeom::OG
