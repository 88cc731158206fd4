/*
 * Carries a section's content between this framework and legacy entities, in both directions. The
 * constructor builds a new section from an entity through TakeLegacyParts, while Copy lays an
 * entity over an existing section and reuses the material and constraint it holds. Both share
 * TakeLegacyChildren. In the other direction CopyTo passes on the base data, clones of children
 * and items, and the symmetries, then leaves the remaining parts to CopyPartsTo.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/section.h"

// Conversions of the section framework from and into the legacy object model.

namespace svgeom {

namespace {

/// The weight of the diffuse colour in the section colour taken from a legacy material.
constexpr float kLegacyDiffuseWeight = 0.5F;

} // namespace

Section::Section(OG::Entity& legacy) : SceneItemOriented(legacy)
{
    // The fields are set up first, since the steps below write into the planes, box, scale and
    // constraint.
    ConstructFields();
    if (OG::ClipPlaneArray* planes = legacy.GetClipArray(false)) {
        for (int i = 0; i < kClipPlaneCount; ++i) {
            m_clipPlanes[i] = *planes->GetPlane(i);
        }
    }
    // Every plane keeps its slot, whether or not a legacy plane was taken over.
    AttachClipPlanes();
    m_boxStored.SetModified(true);
    TakeLegacyParts(legacy);
}

void Section::TakeLegacyParts(OG::Entity& legacy)
{
    TakeLegacyChildren(legacy, /*byCopy=*/false);
    if (OG::Symmetries* symmetries = legacy.GetSymmetries(false)) {
        for (int i = 0; i < symmetries->GetCount(); ++i) {
            // A symmetry for which Create gives null is skipped; the others get their owner before
            // they join the list.
            if (Symmetry* symmetry = Symmetry::Create(*symmetries->GetAt(i))) {
                symmetry->AttachOwner(this);
                m_symmetries.Add(symmetry);
            }
        }
        m_symmetries.AttachSection(this);
    }
    if (const OG::SVScale* scale = legacy.GetScale(false)) {
        m_scale = *scale;
    }
    AdoptMaterial(RequestMaterial(legacy.GetMaterial(false)));
    SetTransparent(legacy.IsTransparent());
    if (OG::Constraint* constraint = legacy.GetConstraint(false)) {
        m_pConstraint = new Constraint(*constraint);
    }
}

void Section::TakeLegacyChildren(OG::Entity& legacy, bool byCopy)
{
    for (int i = 0; i < legacy.GetChildCount(/*recursive=*/false); ++i) {
        OG::Entity* child = legacy.GetChild(i);
        Section* section = CreateSection(*child);
        // A child that CreateSection does not convert is left out when the constructor asks, but
        // cloned when Copy does.
        if (!section && byCopy) {
            section = dynamic_cast<Section*>(SceneItem::CloneOG(child));
        }
        // A section that AddChild refuses has no holder, so its reference is given up here.
        if (section && !AddChild(section, -1)) {
            section->Release();
        }
    }
}

void Section::Copy(OG::ModelItem* legacy)
{
    if (!legacy) {
        return;
    }
    // The base part is taken over even from an object that is not an entity; only the steps after
    // the cast need one.
    SceneItemOriented::Copy(legacy);
    auto* entity = dynamic_cast<OG::Entity*>(legacy);
    if (!entity) {
        return;
    }
    TakeLegacyChildren(*entity, /*byCopy=*/true);
    if (OG::Symmetries* symmetries = entity->GetSymmetries(false)) {
        m_symmetries.Copy(*symmetries);
    }
    if (const OG::ClipPlaneArray* planes = entity->GetClipArray(false)) {
        for (int i = 0; i < kClipPlaneCount; ++i) {
            m_clipPlanes[i].Copy(*planes->GetPlane(i));
        }
    }
    // Asking with create set provides a scale to dereference even if the entity had none, so this
    // read can add one to the source.
    m_scale.Copy(*entity->GetScale(/*create=*/true));
    OG::MaterialBase* material = entity->GetMaterial(false);
    // A section without a material of its own takes neither the legacy material nor the mixed
    // colour.
    if (m_pMaterial && material) {
        m_pMaterial->Copy(*material);
        const OG::Color mixture = material->GetDiffuseAmbientMixture(kLegacyDiffuseWeight);
        m_colors.SetColor(mixture.r, mixture.g, mixture.b, GLColorSet::eColorMaterial);
    }
    // Both cases are written, so a flag set before the copy does not outlast an entity that is not
    // transparent.
    if (entity->Is("Transparent")) {
        SetTransparent(true);
    } else {
        m_bTransparent = false;
    }
    if (OG::Constraint* constraint = entity->GetConstraint(false)) {
        if (!m_pConstraint) {
            m_pConstraint = new Constraint();
        }
        m_pConstraint->Copy(*constraint);
    }
}

void Section::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    SceneItemOriented::CopyTo(legacy);
    for (int i = 0; i < m_arrChildren.GetValidCount(); ++i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            legacy->AddChild(child->CloneOG(), -1, /*own=*/true);
        }
    }
    // Items go through the same AddChild as the sections and come after them.
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            legacy->AddChild(item->CloneOG(), -1, /*own=*/true);
        }
    }
    if (m_symmetries.GetSize() > 0) {
        m_symmetries.CopyTo(*legacy->GetSymmetries(/*create=*/true));
    }
    CopyPartsTo(*legacy);
}

void Section::CopyPartsTo(OG::Entity& legacy)
{
    ObjectContext query(ObjectContext::eParamAnyClipPlane);
    GetContext(query);
    // A nonzero answer copies all the planes, slot by slot, so each keeps its index. Otherwise the
    // entity's array is deleted, so that planes it held before do not stay.
    if (query.m_nResult != 0) {
        if (OG::ClipPlaneArray* planes = legacy.GetClipArray(/*create=*/true)) {
            for (int i = 0; i < kClipPlaneCount; ++i) {
                m_clipPlanes[i].CopyTo(*planes->GetPlane(i));
            }
        }
    } else {
        legacy.DeleteClipArray();
    }
    if (!m_scale.IsTrivial()) {
        m_scale.CopyTo(*legacy.GetScale(/*create=*/true));
    }
    // The entity is asked to create a material only when the section has one to copy.
    OG::MaterialBase* material = m_pMaterial ? legacy.GetMaterial(/*create=*/true) : nullptr;
    if (material) {
        m_pMaterial->CopyTo(*material);
        // The texture is looked up after the copy, which may have brought it, and is then tied to
        // the material that holds it.
        if (OG::TextureBase* texture = material->GetTexture(false)) {
            texture->AttachMaterial(material);
        }
    }
    if (m_bTransparent) {
        legacy.SetTransparent(true);
    }
    if (m_pConstraint) {
        m_pConstraint->CopyTo(*legacy.GetConstraint(/*create=*/true));
    }
}

OG::Entity* Section::CloneOG()
{
    return nullptr;
}

} // namespace svgeom
