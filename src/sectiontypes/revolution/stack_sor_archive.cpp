// A revolved profile element's stored forms: the texture record of the textures stage, the XML
// element "SSor" and the storage estimate.

#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

namespace svgeom {

namespace {

constexpr const char* kXmlElement = "SSor";

} // namespace

void StackSOR::Serialize(PC& /*pc*/, CArchive& ar)
{
    if (ar.IsStoring()) {
        TextureBase::StoreRecord(ar, m_pTexture);
        return;
    }
    if (uGeomCurSchema2 < eSchema2Textures) {
        return;
    }
    ReleaseTexture();
    m_pTexture = TextureBase::LoadRecord(ar);
    if (m_pTexture) {
        m_pTexture->AttachOwner(this);
    }
}

void StackSOR::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlElement, /*enter=*/true)) {
        return;
    }
    TextureBase::PersistXML(pc, m_pTexture);
    pc.PopElement(false);
}

std::size_t StackSOR::GetStorageSize() const
{
    std::size_t size = Elemt::GetStorageClassSize(m_pTexture);
    if (m_pTexture) {
        size += static_cast<std::size_t>(m_pTexture->GetStorageSize());
    }
    return size;
}

} // namespace svgeom
