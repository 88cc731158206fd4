/*
 * Holds a material's colors, its optional texture and texture transform, and a table of surface
 * textures by key. The optional objects are built on the first request that allows it, and table
 * entries may share one texture.
 */
#include "svgeom/foundation/legacy/og_material.h"

#include <string>

namespace svgeom::OG {

Color MaterialBase::GetDiffuseAmbientMixture(float diffuse) const
{
    const Color& d = m_colors[eDiffuse];
    const Color& a = m_colors[eAmbient];
    // The two weights add up to 1: with diffuse 0.75, a red of 0.8 and an ambient red of 0.4 give
    // 0.6 + 0.1 = 0.7.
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
    if (!texture) {
        m_surfaceTextures.erase(key);
        return;
    }
    // A texture already in the table must share its existing owner; a second, separate owner would
    // delete it twice.
    for (const auto& [known, kept] : m_surfaceTextures) {
        if (kept.get() == texture) {
            m_surfaceTextures[key] = kept;
            return;
        }
    }
    m_surfaceTextures[key].reset(texture);
}

TextureBase* MaterialBase::GetSurfaceTexture(const std::string& key) const
{
    const auto found = m_surfaceTextures.find(key);
    return found == m_surfaceTextures.end() ? nullptr : found->second.get();
}

std::string SurfaceTextureKey(const void* part, std::uintptr_t offset)
{
    // The key is a decimal address, so address 4096 with offset 8 gives "4104". It fits only while
    // the part stays at that address.
    return std::to_string(reinterpret_cast<std::uintptr_t>(part) + offset);
}

} // namespace svgeom::OG
