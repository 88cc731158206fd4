// A revolved profile element's stored forms: the texture record of the textures stage, the XML
// element "SSor" and the storage estimate.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

namespace svgeom {

namespace {

constexpr const char* kXmlElement = "SSor";

} // namespace

void StackSOR::SerializeTextureRecord(TextureBase** texture, CArchive& ar)
{
    // Texture records are the graphics module's, so that a reader without it skips them.
    QC command(&DMID_GRAPHICS);
    command.m_eKind = eQcModuleOperation;
    command.m_nSubCode = eQcOpPersist;
    command.m_eObjectType = QC::eQcObjTexture;
    command.m_pObject = texture;
    command.m_bFlag[0] = ar.IsLoading();
    command.m_pArg[0] = &ar;
    dynaModuleGeom.Execute(command);
}

void StackSOR::Serialize(PC& /*pc*/, CArchive& ar)
{
    const bool loading = ar.IsLoading();
    if (loading && uGeomCurSchema2 < eSchema2Textures) {
        return;
    }
    if (loading) {
        ReleaseTexture();
    }
    SerializeTextureRecord(&m_pTexture, ar);
    if (loading && m_pTexture) {
        m_pTexture->AttachOwner(this);
        m_pTexture->AddRef();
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
