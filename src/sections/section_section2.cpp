/*
 * Carries ISection2 calls over to the section. Flags, visibility, removal and relocation act on
 * m_pOwner directly, while colour and saving are packed into records and run as commands. SetColor
 * and RunCommand answer kOk whatever the command's result; RunCommand reports that result through
 * `done`.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr const char* kPersistInterface = "Persistance";
constexpr const char* kSaveAsOperation = "SaveAs";
constexpr const char* kSectionClassName = "Section";

} // namespace

HRESULT Section::XSection2::GetFrameFlag(VARIANT_BOOL* on)
{
    if (!on) {
        return status::kBadArgument;
    }
    *on = m_pOwner->GetFrameFlag() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Section::XSection2::SetFrameFlag(VARIANT_BOOL on)
{
    m_pOwner->SetFrameFlag(on != 0, /*self=*/true, /*children=*/false);
    return status::kOk;
}

HRESULT Section::XSection2::Show(VARIANT_BOOL visible, VARIANT_BOOL deep, VARIANT_BOOL keepSelf)
{
    // With keepSelf the owner becomes the exception but the walk still goes below it: visible 0,
    // deep 1, keepSelf 1 hides children and items and leaves the section's own visibility alone.
    // With deep 0 and keepSelf 1 nothing changes.
    m_pOwner->SetVisible(visible != 0, deep != 0, keepSelf != 0 ? m_pOwner : nullptr, /*keepExcept=*/false);
    return status::kOk;
}

HRESULT Section::XSection2::SetColor(float r, float g, float b)
{
    QC request(&DMID_GEOM);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpSetColor;
    request.m_pObject = m_pOwner;
    request.m_dValue[0] = r;
    request.m_dValue[1] = g;
    request.m_dValue[2] = b;
    m_pOwner->Execute(request);
    return status::kOk;
}

HRESULT Section::XSection2::Detach()
{
    m_pOwner->Detach();
    return status::kOk;
}

HRESULT Section::XSection2::RemoveAll()
{
    m_pOwner->RemoveAllChildren();
    return status::kOk;
}

HRESULT Section::XSection2::RemoveChild(IUnknown* item)
{
    if (!item) {
        return status::kOk;
    }
    // Accepts any SceneItem, so a child section can be removed as well as an item; the removal
    // itself goes through the model.
    auto* object = dynamic_cast<SceneItem*>(ObjectFromInterface(item));
    if (!object || !m_pOwner->DeleteThroughModel(object)) {
        return status::kBadArgument;
    }
    return status::kOk;
}

HRESULT Section::XSection2::Relocate(IFrame* frame)
{
    if (!frame) {
        return status::kBadArgument;
    }
    m_pOwner->m_frame.Copy(frame);
    // Marking follows the new frame. The first call raises the persistent flag and empties
    // m_boxStored; the second reports a frame change for this section without its items and
    // children.
    m_pOwner->SetModifiedPersist(true);
    m_pOwner->SetModifiedForPresentation(eModsFrame, false);
    return status::kOk;
}

HRESULT Section::XSection2::RunCommand(LONG arg, IUnknown* object, VARIANT_BOOL* done)
{
    OpC command(&DMID_DATAEXC, kPersistInterface, kSaveAsOperation);
    command.m_pObject = m_pOwner;
    command.m_strObjectName = kSectionClassName;
    // The number is carried in a pointer slot, so the receiver must read it back as an integer and
    // not dereference it.
    command.m_pArg[0] = reinterpret_cast<void*>(static_cast<LONG_PTR>(arg));
    if (object) {
        command.m_pArg[1] = ObjectFromInterface(object);
    }
    if (done) {
        *done = kVariantFalse;
    }
    // Execute stands first in the condition, so the command runs even when `done` is null. Success
    // needs both a true result and m_bAnswered.
    if (dynaModuleGeom.Execute(command) && done) {
        *done = command.m_bAnswered ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

} // namespace svgeom
