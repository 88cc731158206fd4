/*
 * Answers interface calls on a section's material and clip planes with a status code for each
 * outcome. Both XMaterial and XClipArray work on the members of the section that m_pOwner points
 * to. Where a material method checks its arguments, it does so before it looks for the material,
 * so a bad argument is reported even on a section without one. Setters finish with
 * SetModifiedForPresentation, after the change is in place.
 */
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/clipping/clip_plane_interface.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// IsColorKind treats the kinds as one unbroken range, so the enumeration must keep every valid
// kind between these two.
constexpr int kFirstColorKind = MaterialBase::eAmbient;
constexpr int kLastColorKind = MaterialBase::eShininess;

bool IsColorKind(int kind)
{
    return kind >= kFirstColorKind && kind <= kLastColorKind;
}

// Both ends count as valid; NaN fails the comparisons and is refused.
bool IsUnit(float value)
{
    return value >= 0.0F && value <= 1.0F;
}

bool IsClipSlot(int index)
{
    return index >= 0 && index < Section::kClipPlaneCount;
}

} // namespace

// ---- IMaterial ----------------------------------------------------------------------------------
// Without a material (no graphics module gave one) the material methods have nothing to reach.

HRESULT Section::XMaterial::GetColor(int kind, float* r, float* g, float* b)
{
    if (!IsColorKind(kind) || !r || !g || !b) {
        return status::kBadArgument;
    }
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    // Zeroed so that a component GetColor leaves unwritten is returned as 0.
    float rgba[4] = {};
    material->GetColor(kind, rgba);
    *r = rgba[0];
    *g = rgba[1];
    *b = rgba[2];
    return status::kOk;
}

HRESULT Section::XMaterial::SetColor(int kind, float r, float g, float b)
{
    if (!IsColorKind(kind) || !IsUnit(r) || !IsUnit(g) || !IsUnit(b)) {
        return status::kBadArgument;
    }
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    // The call has no alpha argument, so alpha goes to 1; one set earlier through SetAlpha must be
    // set again afterwards.
    const float rgba[4] = {r, g, b, 1.0F};
    material->SetColor(kind, rgba);
    // Colour components go through Set as well; shininess is left to SetColor alone.
    if (kind != MaterialBase::eShininess) {
        material->Set(static_cast<MaterialBase::EMaterComp>(kind), r, g, b, 1.0F);
    }
    m_pOwner->SetModifiedForPresentation(eModsContent, false);
    return status::kOk;
}

HRESULT Section::XMaterial::GetAlpha(int kind, float* alpha)
{
    if (!IsColorKind(kind) || !alpha) {
        return status::kBadArgument;
    }
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    float rgba[4] = {};
    material->GetColor(kind, rgba);
    *alpha = rgba[3];
    return status::kOk;
}

HRESULT Section::XMaterial::SetAlpha(int kind, float alpha)
{
    if (!IsColorKind(kind)) {
        return status::kBadArgument;
    }
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    float rgba[4] = {};
    // Read first, so that the three colour values go back as they were and only alpha changes.
    material->GetColor(kind, rgba);
    rgba[3] = alpha;
    if (kind == MaterialBase::eShininess) {
        material->SetColor(kind, rgba);
    } else {
        material->Set(static_cast<MaterialBase::EMaterComp>(kind), rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    m_pOwner->SetModifiedForPresentation(eModsContent, false);
    return status::kOk;
}

HRESULT Section::XMaterial::GetShininess(float* shininess)
{
    if (!shininess) {
        return status::kBadArgument;
    }
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    *shininess = material->GetShininess();
    return status::kOk;
}

HRESULT Section::XMaterial::SetShininess(float shininess)
{
    MaterialBase* material = m_pOwner->m_pMaterial;
    if (!material) {
        return status::kUnexpected;
    }
    material->SetColor(MaterialBase::eShininess, &shininess);
    m_pOwner->SetModifiedForPresentation(eModsContent, false);
    return status::kOk;
}

// ---- IClipArray -------------------------------------------------------------------------------------

HRESULT Section::XClipArray::IsEnabled(int index, VARIANT_BOOL* enabled)
{
    // The index is checked before the pointer, so a call with both wrong reports kBadIndex.
    if (!IsClipSlot(index)) {
        return status::kBadIndex;
    }
    if (!enabled) {
        return status::kBadArgument;
    }
    *enabled = m_pOwner->m_clipPlanes[index].IsEnabled() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Section::XClipArray::Enable(int index, VARIANT_BOOL on)
{
    if (!IsClipSlot(index)) {
        return status::kBadIndex;
    }
    // Any non-zero value means on, so 1 works as well as the -1 of VARIANT_TRUE.
    m_pOwner->m_clipPlanes[index].Val().SetEnabledFlag(on != 0);
    m_pOwner->SetModifiedForPresentation(eModsContent, false);
    return status::kOk;
}

HRESULT Section::XClipArray::GetClipPlane(int index, IClipPlane** plane)
{
    if (!IsClipSlot(index)) {
        return status::kBadIndex;
    }
    if (!plane) {
        return status::kBadArgument;
    }
    // Under COM rules a successful QueryInterface adds a reference, which the caller must release.
    return m_pOwner->m_clipPlanes[index].QueryInterface(IClipPlane::kIid, reinterpret_cast<void**>(plane));
}

} // namespace svgeom
