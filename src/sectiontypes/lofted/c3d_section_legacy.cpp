// The lofted section from and into the legacy object model: the bundle, the profile strip, the
// default element class, and the textures of the caps and the profile elements.

#include "c3d_section_patch_index.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_material.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The legacy names of the profile element classes and the names of their classes here.
struct LegacyLineClass
{
    std::string_view legacy;
    const char* name;
};

constexpr LegacyLineClass kLegacyLineClasses[] = {
    {"PrLine", "CPrLine"},
    {"PrArc", "CPrArc"},
};

/// The class name for a legacy line class name; empty for a name the table does not hold.
CString LineClassOfLegacy(std::string_view legacy)
{
    for (const LegacyLineClass& row : kLegacyLineClasses) {
        if (row.legacy == legacy) {
            return row.name;
        }
    }
    return CString();
}

/// The keys of the legacy material's surface textures: a cap's under the strip (moved on by the
/// end), an element's under the element.
std::string CapTextureKey(const OG::PrLineStrip& strip, int end)
{
    return OG::SurfaceTextureKey(&strip, static_cast<std::uintptr_t>(end));
}

std::string ElementTextureKey(const OG::PrLine& element)
{
    return OG::SurfaceTextureKey(&element, 0);
}

/// A texture of the graphics module made from a legacy texture; null when none is made.
TextureBase* RequestTexture(OG::TextureBase& legacy)
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjTexture;
    request.m_pArg[0] = &legacy;
    return dynaModuleGeom.Execute(request) ? static_cast<TextureBase*>(request.m_pResult) : nullptr;
}

/// Converts each legacy texture once, so that parts sharing a legacy texture share the converted
/// one. The map holds the creator's reference of every texture that it made.
class TexturesFromLegacy
{
public:
    explicit TexturesFromLegacy(SVObject* owner) : m_pOwner(owner) {}
    TexturesFromLegacy(const TexturesFromLegacy&) = delete;
    TexturesFromLegacy& operator=(const TexturesFromLegacy&) = delete;
    ~TexturesFromLegacy()
    {
        for (const auto& [legacy, texture] : m_made) {
            if (texture) {
                texture->Release();
            }
        }
    }

    TextureBase* Convert(OG::TextureBase* legacy)
    {
        if (!legacy) {
            return nullptr;
        }
        for (const auto& [known, texture] : m_made) {
            if (known == legacy) {
                return texture;
            }
        }
        TextureBase* texture = RequestTexture(*legacy);
        if (texture) {
            texture->AttachOwner(m_pOwner);
        }
        m_made.emplace_back(legacy, texture);
        return texture;
    }

private:
    SVObject* m_pOwner;
    std::vector<std::pair<const OG::TextureBase*, TextureBase*>> m_made;
};

/// Converts each texture once into a legacy texture and keeps it in the legacy material, so that
/// parts sharing a texture share the legacy one.
class TexturesToLegacy
{
public:
    explicit TexturesToLegacy(OG::MaterialBase& material) : m_material(material) {}

    void Store(const std::string& key, const TextureBase* texture)
    {
        if (!texture) {
            return;
        }
        OG::TextureBase* legacy = nullptr;
        for (const auto& [known, converted] : m_made) {
            if (known == texture) {
                legacy = converted;
            }
        }
        if (!legacy) {
            legacy = texture->CloneOG();
            m_made.emplace_back(texture, legacy);
        }
        m_material.SetSurfaceTexture(key, legacy);
    }

private:
    OG::MaterialBase& m_material;
    std::vector<std::pair<const TextureBase*, OG::TextureBase*>> m_made;
};

} // namespace

C3DSection::C3DSection(OG::Entity& legacy)
    : Section2D(legacy), m_bundle(legacy), m_pPatchIndex(std::make_unique<PatchPositionIndex>())
{
    Construct();
    auto* geometry = dynamic_cast<OG::S3DGeometry*>(legacy.GetGeometry());
    if (!geometry) {
        return;
    }
    m_strDefElemClass = LineClassOfLegacy(geometry->GetDefaultLineClassName());
    m_strip.Init(geometry, m_bundle);
    m_strip.AttachBundle(&m_bundle);
    CreateFreeCells();
    const OG::PrLineStrip* strip = geometry->GetGeometry();
    if (const OG::MaterialBase* material = legacy.GetMaterial(false); material && strip) {
        TakeLegacyTextures(*strip, *material);
    }
}

void C3DSection::TakeLegacyTextures(const OG::PrLineStrip& strip, const OG::MaterialBase& material)
{
    TexturesFromLegacy textures(this);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        TextureBase* texture = textures.Convert(material.GetSurfaceTexture(CapTextureKey(strip, end)));
        // Every section asks the graphics module for its material; the one that made the texture
        // gave the cap a material too.
        SectionFlat* flat = GetEdgeSection(end);
        if (MaterialBase* capMaterial = flat ? flat->GetMaterial() : nullptr; capMaterial && texture) {
            capMaterial->AttachTexture(texture);
        }
    }
    for (int k = 0; k < strip.GetElementCount(); ++k) {
        TextureBase* texture = textures.Convert(material.GetSurfaceTexture(ElementTextureKey(*strip.GetElement(k))));
        if (CPrLine* line = m_strip.GetElement(k); line && texture) {
            line->AttachTexture(texture);
        }
    }
}

OG::Entity* C3DSection::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kLoftedType);
    CopyTo(legacy);
    return legacy;
}

void C3DSection::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section2D::CopyTo(legacy);
    auto* geometry = dynamic_cast<OG::S3DGeometry*>(legacy->GetGeometry());
    if (!geometry) {
        return;
    }
    m_bundle.CopyToOg(&geometry->GetAxiBase());
    OG::PrLineStrip* strip = geometry->GetGeometry(/*create=*/true);
    m_strip.CopyToOg(strip, &geometry->GetAxiBase());
    if (OG::MaterialBase* material = legacy->GetMaterial(false)) {
        GiveLegacyTextures(*strip, *material);
    }
}

void C3DSection::GiveLegacyTextures(const OG::PrLineStrip& strip, OG::MaterialBase& material)
{
    TexturesToLegacy textures(material);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        const SectionFlat* flat = GetEdgeSection(end);
        MaterialBase* capMaterial = flat ? flat->GetMaterial() : nullptr;
        textures.Store(CapTextureKey(strip, end), capMaterial ? capMaterial->GetTexture(false) : nullptr);
    }
    const int count = std::min(strip.GetElementCount(), m_strip.GetCount());
    for (int k = 0; k < count; ++k) {
        textures.Store(ElementTextureKey(*strip.GetElement(k)), m_strip.GetElement(k)->GetTexture(false));
    }
}

} // namespace svgeom
