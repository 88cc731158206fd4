#pragma once
/// The legacy material with its optional texture and texture transform.
#include "svgeom/foundation/legacy/og_values.h"
#include "svgeom/foundation/math/transform_parametric.h"

#include <map>
#include <memory>
#include <string>

namespace svgeom::OG {

class MaterialBase;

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

    /// A lofted element's texture under its key; null when none is kept. Adopts `texture`.
    void SetSurfaceTexture(const std::string& key, TextureBase* texture);
    TextureBase* GetSurfaceTexture(const std::string& key) const;

private:
    Color m_colors[eComponentCount];
    float m_fShininess = 0.0F;
    std::unique_ptr<TextureBase> m_pTexture;
    std::unique_ptr<TransformParametric> m_pTextureTransform;
    std::map<std::string, std::unique_ptr<TextureBase>> m_surfaceTextures;
};

} // namespace svgeom::OG
