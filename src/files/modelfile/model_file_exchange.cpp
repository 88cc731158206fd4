// Model: files of other formats and blobs, through the other modules of the suite.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "file_messages.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/messages.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace svgeom {

namespace {

constexpr const char* kBlobLoadExtension = "glm";
/// The integer arguments of the data-exchange requests.
enum EExchangeArg : int
{
    // These slots hold for the blob load request. The temporary path query puts its option in slot
    // 0 and its guard value in slot 2.
    eExchangeArgResult = 0,
    eExchangeArgSize = 1,
    eExchangeArgOption = 2,
};
/// The pointer arguments of the host's request for a foreign format.
enum EHostPersistArg : int
{
    eHostArgModel = 0,
    eHostArgPath = 1,
    eHostArgOwner = 3,
};

} // namespace

// The extension decides the route: the default one goes through the model's own archive, any other
// goes as a request to the host module.
bool Model::PersistEx(const CString& path, bool storing)
{
    if (IsDefaultExtension(path)) {
        // On a save, Persist finds no extern path in this context, makes one and removes that file
        // afterwards.
        PC context;
        return Persist(path, storing, &context);
    }
    QC request(&DMID_SOLVANE);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpPersist;
    request.m_eObjectType = QC::eQcObjModel;
    request.m_bFlag[0] = storing;
    request.m_pArg[eHostArgModel] = this;
    request.m_pArg[eHostArgPath] = const_cast<CString*>(&path);
    // Owners here are plain windows, never controls of the host, so no owner goes with the request.
    const bool done = dynaModuleGeom.Execute(request) && request.m_pResult != nullptr;
    // The default format gets its Init in ReadArchive; a load done by the host module gets it
    // here.
    if (done && !storing) {
        Init(false);
    }
    return done;
}

// The data-exchange module names the file and PersistEx writes it. On success the caller has to
// remove the file; an empty path means failure, with nothing left to remove.
CString Model::SaveToTempFile(int option)
{
    CString path;
    QC request(&DMID_DATAEXC);
    request.m_eKind = eQcQuery;
    request.m_nSubCode = eQcQueryTempPath;
    request.m_pArg[0] = &path;
    request.m_nArg[0] = option;
    request.m_nArg[eExchangeArgOption] = static_cast<std::int32_t>(qc_guard::kTempPath);
    if (!dynaModuleGeom.Execute(request) || path.empty()) {
        return {};
    }
    if (!PersistEx(path, true)) {
        // A failed save may have left a partial file. The error_code form keeps a failed removal
        // from throwing.
        std::error_code error;
        std::filesystem::remove(path, error);
        return {};
    }
    return path;
}

// Saving goes through a temporary file whose bytes are read into the blob. Loading hands the bytes
// straight to the data-exchange module when the option is nonzero, and otherwise writes them to a
// temporary file for PersistEx.
bool Model::Persist(TWBlob& blob, bool storing, int option)
{
    if (storing) {
        const CString path = SaveToTempFile(option);
        if (path.empty()) {
            return false;
        }
        // The outcome is kept first, so that the file is removed whether or not it could be read.
        const bool read = blob.Read(path);
        std::error_code error;
        std::filesystem::remove(path, error);
        if (!read) {
            AfxMessageBox(WithPath(kCannotOpenMessage, path));
            return false;
        }
        // A file of zero bytes counts as a failed save.
        return blob.GetSize() > 0;
    }
    if (option != 0) {
        QC request(&DMID_DATAEXC);
        request.m_eKind = eQcModelDataExchange;
        request.m_pObject = this;
        request.m_bFlag[0] = false;
        request.m_bFlag[1] = true;
        request.m_pArg[0] = blob.GetData();
        request.m_nArg[eExchangeArgSize] = static_cast<std::int32_t>(blob.GetSize());
        request.m_nArg[eExchangeArgOption] = option;
        // Two things must hold: a module executed the request, and its result slot is 0.
        return dynaModuleGeom.Execute(request) && request.m_nArg[eExchangeArgResult] == 0;
    }
    // The TempFile object lives until the function returns, so it outlasts the load from its path.
    std::optional<TempFile> file = blob.WriteToTempFile(kBlobLoadExtension);
    return file && PersistEx(file->GetPath(), false);
}

} // namespace svgeom
