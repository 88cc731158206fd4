// A profile line's stored forms (archive, texture record, XML) and its texture.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <utility>

namespace svgeom {

namespace {

constexpr const char* kXmlLine = "PrL";

/// A texture command for the graphics module.
QC TextureCommand(EQcOperationSub operation, void* subject)
{
    QC command(&DMID_GRAPHICS);
    command.m_eKind = eQcModuleOperation;
    command.m_nSubCode = operation;
    command.m_eObjectType = QC::eQcObjTexture;
    // Persisting passes the address of the line's texture pointer, so the module can fill it in on
    // loading; resetting passes the texture itself.
    command.m_pObject = subject;
    return command;
}

} // namespace

void CPrLine::Serialize(CArchive& ar)
{
    // The order base, P, Q, flag byte is the stored format; loading must read in the same order.
    CPrElem::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pP);
        ar.WriteObject(m_pQ);
        ar << static_cast<BYTE>(IsInit() ? 1 : 0);
        return;
    }
    // The ends are references into the same archive; the strip that lists them owns them.
    m_pP = ar.ReadObjectOf<CPrPoint>();
    m_pQ = ar.ReadObjectOf<CPrPoint>();
    BYTE init = 0;
    // The byte is read to move the archive past it, but its value is dropped: a loaded line starts
    // uninitialised whatever state it was stored in.
    ar >> init;
    SetInit(false);
}

void CPrLine::Serialize(PC& pc, CArchive& ar)
{
    const bool loading = ar.IsLoading();
    // Older archives hold no texture record here, and trying to read one would consume the data
    // that follows.
    if (loading && uGeomCurSchema2 < eSchema2Textures) {
        return;
    }
    if (loading) {
        // The old texture is released first, because the command may overwrite the pointer and its
        // reference would then be lost.
        ReleaseTexture();
    }
    QC command = TextureCommand(eQcOpPersist, &m_pTexture);
    command.m_bFlag[0] = loading;
    command.m_pArg[0] = &ar;
    dynaModuleGeom.Execute(command);
    if (loading && m_pTexture) {
        m_pTexture->AttachOwner(this);
        // This is the reference that ReleaseTexture later gives back.
        m_pTexture->AddRef();
    }
    static_cast<void>(pc);
}

void CPrLine::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlLine, true)) {
        return;
    }
    TextureBase::PersistXML(pc, m_pTexture);
    pc.PopElement(false);
}

std::size_t CPrLine::GetStorageSizeUpperEstim() const
{
    // The estimate adds up the line's own 4 bytes, the texture's class record and its contents: a
    // record of 10 and contents of 100 give 114.
    constexpr std::size_t kOwnBytes = 4;
    if (!m_pTexture) {
        return kOwnBytes;
    }
    return kOwnBytes + Elemt::GetStorageClassSize(m_pTexture) + static_cast<std::size_t>(m_pTexture->GetStorageSize());
}

void CPrLine::Init(MMC* mmc)
{
    // Other attribute sets and element kinds are ignored, as is a line without a texture, so the
    // call can be made for any line.
    if (!mmc || mmc->m_eAttrSet != eAttrSetTexture || mmc->m_eElemKind2 != eElemKindTextureView || !m_pTexture) {
        return;
    }
    if (mmc->m_pObject) {
        m_pTexture->AttachView(static_cast<SVObject*>(mmc->m_pObject));
    }
}

void CPrLine::Reset(MMC* mmc)
{
    if (!mmc || mmc->m_eAttrSet != eAttrSetTexture || !m_pTexture) {
        return;
    }
    QC command = TextureCommand(eQcOpResetTexture, m_pTexture);
    dynaModuleGeom.Execute(command);
}

void CPrLine::AttachTexture(TextureBase* texture)
{
    // Without this test, attaching the current texture again could destroy it: ReleaseTexture
    // might drop the last reference before AddRef is reached. A null texture simply detaches the
    // old one.
    if (texture == m_pTexture) {
        return;
    }
    ReleaseTexture();
    m_pTexture = texture;
    if (m_pTexture) {
        m_pTexture->AddRef();
    }
}

TextureBase* CPrLine::GetTexture(bool create)
{
    if (create && !m_pTexture) {
        m_pTexture = dynaModuleGeom.CreateTexture();
    }
    return m_pTexture;
}

void CPrLine::ReleaseTexture()
{
    // The member is cleared before Release runs, so the line never points at a texture that is
    // being destroyed, and a second call does nothing.
    if (TextureBase* texture = std::exchange(m_pTexture, nullptr)) {
        texture->Release();
    }
}

void CPrLine::AttachView(SVObject* view)
{
    if (m_pTexture) {
        m_pTexture->AttachView(view);
    }
}

} // namespace svgeom
