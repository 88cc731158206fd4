// The texture and the saving mark of a surface's carrier. The carriers of revolution live on this
// floor, so these members of `Surface` are defined here.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/surface.h"

namespace svgeom {

namespace {
/// A released material texture is forgotten, not kept for a later request.
constexpr bool kForgetTexture = true;
} // namespace

TextureBase* Surface::GetFlatTexture() const
{
    MaterialBase* material = m_pFlat ? m_pFlat->GetMaterial() : nullptr;
    return material ? material->GetTexture(false) : nullptr;
}

TextureBase* Surface::GetTexture(bool create)
{
    if (m_pLine) {
        return m_pLine->GetTexture(create);
    }
    if (m_pStack) {
        return m_pStack->GetTexture(create);
    }
    if (m_pSOR) {
        return m_nSide != kNoSide ? m_pSOR->GetTexture(m_nSide, create) : m_pSOR->GetSideTexture(create);
    }
    if (m_pStrip) {
        if (TextureBase* texture = m_pStrip->GetSideTexture(create)) {
            return texture;
        }
    }
    return GetFlatTexture();
}

void Surface::ReleaseTexture()
{
    if (m_pLine) {
        m_pLine->ReleaseTexture();
    } else if (m_pStack) {
        m_pStack->ReleaseTexture();
    } else if (m_pSOR) {
        if (m_nSide != kNoSide) {
            m_pSOR->ReleaseTexture(m_nSide);
        } else {
            m_pSOR->ReleaseSideTexture();
        }
    } else if (m_pStrip) {
        m_pStrip->ReleaseSideTexture();
    } else if (MaterialBase* material = m_pFlat ? m_pFlat->GetMaterial() : nullptr) {
        material->ReleaseTexture(kForgetTexture);
    }
}

void Surface::SetModifiedPersist(bool persist)
{
    if (m_pLine) {
        m_pLine->SetModifiedPersist(persist);
    }
    if (m_pFlat) {
        m_pFlat->SetModifiedPersist(persist);
    }
    if (m_pSOR) {
        m_pSOR->SetModifiedPersist(persist);
    }
    if (m_pStack) {
        m_pStack->SetModifiedPersist(persist);
    }
}

} // namespace svgeom
