#pragma once
/// The legacy material with its optional texture and texture transform.
#include "og_values.h"
#include "svgeom/foundation/math/transform_parametric.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace svgeom::OG {

class MaterialBase;

/// The key of a surface texture of a lofted geometry: the part that the texture covers, moved on
/// by `offset` for a part with several (the second cap is kept under the strip moved on by one).
std::string SurfaceTextureKey(const void* part, std::uintptr_t offset);

class TextureBase
{
public:
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool on) { m_bEnabled = on; }
    bool GetBlendMode() const { return m_bBlendMode; }
    void SetBlendMode(bool on) { m_bBlendMode = on; }
    /// The material this texture is drawn with; a weak link.
    void AttachMaterial(MaterialBase* material) { m_pMaterial = material; }
    MaterialBase* GetMaterial() const { return m_pMaterial; }

private:
    bool m_bEnabled = false;
    bool m_bBlendMode = true;
    MaterialBase* m_pMaterial = nullptr;
};

class MaterialBase
{
public:
    /// The three colour components, in the order of the new material's.
    enum EComponent
    {
        eAmbient = 0,
        eDiffuse = 1,
        eSpecular = 2,
        eComponentCount = 3,
    };

    MaterialBase() = default;
    MaterialBase(const MaterialBase&) = delete;
    MaterialBase& operator=(const MaterialBase&) = delete;

    const Color& GetColor(EComponent c) const { return m_colors[c]; }
    void SetColor(EComponent c, const Color& color) { m_colors[c] = color; }
    float GetShininess() const { return m_fShininess; }
    void SetShininess(float shininess) { m_fShininess = shininess; }
    /// The diffuse colour weighted by `diffuse` and the ambient one by the rest.
    Color GetDiffuseAmbientMixture(float diffuse) const;

    /// The texture; with `create`, a new one when there is none.
    TextureBase* GetTexture(bool create);
    /// The texture transform; with `create`, a new one when there is none.
    TransformParametric* GetTextureTransform(bool create);

    /// Keeps `texture` under `key` and adopts it; a texture kept under several keys is shared by
    /// them and deleted with the last. Null lets go of the key's texture.
    void SetSurfaceTexture(const std::string& key, TextureBase* texture);
    /// The texture kept under `key`; null when none is kept.
    TextureBase* GetSurfaceTexture(const std::string& key) const;

private:
    Color m_colors[eComponentCount];
    float m_fShininess = 0.0F;
    std::unique_ptr<TextureBase> m_pTexture;
    std::unique_ptr<TransformParametric> m_pTextureTransform;
    std::map<std::string, std::shared_ptr<TextureBase>> m_surfaceTextures;
};

} // namespace svgeom::OG
