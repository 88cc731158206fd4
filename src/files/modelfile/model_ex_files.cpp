// Model::XModelEx: model files and buffers for hosts, through the data-exchange module.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "file_messages.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"

#include <filesystem>
#include <system_error>

namespace svgeom {

namespace {

/// A client that takes a file operation over sets the record's done word to this.
constexpr DWORD kTakenOver = 1;
/// The smallest buffer that can hold a model.
constexpr ULONG kMinBufferSize = 10;

QC ExchangeRecord(Model* model, bool storing, char* path)
{
    QC record(&DMID_DATAEXC);
    record.m_eKind = eQcModelDataExchange;
    record.m_pObject = model;
    record.m_bFlag[0] = storing;
    record.m_pArg[0] = path;
    return record;
}

/// Tells the clients that a file operation is about to run; true when one of them took it over.
bool OfferToClients(Model& model, QC& record)
{
    MMC notice(record);
    model.Notify(eMmcNotifyFileOperation, &notice);
    return record.m_uDone == kTakenOver;
}

/// The module's first integer, or a failure when no module answered.
HRESULT Exchange(QC& record)
{
    return dynaModuleGeom.Execute(record) ? static_cast<HRESULT>(record.m_nArg[0]) : status::kFail;
}

} // namespace

HRESULT Model::XModelEx::Load(char* path)
{
    if (!path) {
        return status::kBadArgument;
    }
    QC notice = ExchangeRecord(m_pOwner, true, path);
    if (OfferToClients(*m_pOwner, notice)) {
        return status::kOk;
    }
    QC request = ExchangeRecord(m_pOwner, false, path);
    return Exchange(request);
}

HRESULT Model::XModelEx::Save(char* path)
{
    if (!path) {
        return status::kBadArgument;
    }
    QC notice = ExchangeRecord(m_pOwner, false, path);
    if (OfferToClients(*m_pOwner, notice)) {
        return status::kOk;
    }
    QC request = ExchangeRecord(m_pOwner, true, path);
    return Exchange(request) == status::kOk ? status::kOk : status::kModuleSaveFailed;
}

HRESULT Model::XModelEx::LoadEx(char* path, LONG /*unused*/)
{
    if (!path) {
        return status::kBadArgument;
    }
    QC request = ExchangeRecord(m_pOwner, false, path);
    return Exchange(request);
}

HRESULT Model::XModelEx::SaveEx(char* path, IUnknown* object)
{
    if (!path) {
        return status::kBadArgument;
    }
    QC request = ExchangeRecord(m_pOwner, true, path);
    request.m_pArg[1] = ObjectFromInterface(object);
    return Exchange(request);
}

HRESULT Model::XModelEx::LoadFromBuffer(SAFEARRAY** buffer, LONG option)
{
    SAFEARRAY* array = buffer ? *buffer : nullptr;
    if (!array || SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != 1 ||
        array->rgsabound[0].cElements < kMinBufferSize) {
        return status::kBadArgument;
    }
    const HRESULT locked = SafeArrayLock(array);
    if (!status::Succeeded(locked)) {
        return locked;
    }
    TWBlob blob(array->pvData, array->rgsabound[0].cElements);
    QC notice(&DMID_SOLVANE);
    notice.m_eKind = eQcModelDataExchange;
    notice.m_pObject = m_pOwner;
    notice.m_bFlag[0] = true;
    notice.m_bFlag[1] = true;
    notice.m_pArg[0] = &blob;
    notice.m_nArg[1] = option;
    notice.m_nArg[2] = static_cast<std::int32_t>(qc_guard::kHostBuffer);
    if (OfferToClients(*m_pOwner, notice)) {
        const HRESULT unlocked = SafeArrayUnlock(array);
        return notice.m_bFlag[2] ? unlocked : status::kFail;
    }
    const bool loaded = m_pOwner->Persist(blob, false, option);
    const HRESULT unlocked = SafeArrayUnlock(array);
    return loaded ? unlocked : status::kFail;
}

HRESULT Model::XModelEx::SaveToBuffer(SAFEARRAY** buffer, LONG option)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    *buffer = nullptr;
    const CString path = m_pOwner->SaveToTempFile(option);
    TWBlob bytes;
    const bool read = !path.empty() && bytes.Read(path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (!read) {
        // A saved file that cannot be read back is a failed save: no array, and the host is told.
        if (!path.empty()) {
            AfxMessageBox(WithPath(kCannotOpenMessage, path));
        }
        return status::kFail;
    }
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.GetSize()));
    if (!array) {
        return status::kOutOfMemory;
    }
    SafeArrayLock(array);
    std::copy(bytes.GetData(), bytes.GetData() + bytes.GetSize(), static_cast<BYTE*>(array->pvData));
    SafeArrayUnlock(array);
    *buffer = array;
    return status::kOk;
}

} // namespace svgeom
