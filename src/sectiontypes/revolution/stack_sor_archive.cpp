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

/// Reads a texture record of a file older than `kFileVersionGraphicsIndependent`, which the graphics
/// module wrote; the texture answered is not yet referenced.
TextureBase* LoadModuleTextureRecord(CArchive& ar)
{
    TextureBase* texture = nullptr;
    QC command(&DMID_GRAPHICS);
    command.m_eKind = eQcModuleOperation;
    command.m_nSubCode = eQcOpPersist;
    command.m_eObjectType = QC::eQcObjTexture;
    command.m_pObject = &texture;
    command.m_bFlag[0] = true; // loading
    command.m_pArg[0] = &ar;
    dynaModuleGeom.Execute(command);
    return texture;
}

} // namespace

TextureBase* StackSOR::LoadTextureRecord(CArchive& ar, UINT fileVersion)
{
    if (fileVersion >= kFileVersionGraphicsIndependent) {
        return TextureBase::LoadRecord(ar);
    }
    TextureBase* texture = LoadModuleTextureRecord(ar);
    if (texture) {
        texture->AddRef();
    }
    return texture;
}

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
    m_pTexture = LoadTextureRecord(ar, uGeomCurSchema2);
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
