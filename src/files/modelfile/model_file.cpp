// Model: loading and saving model files by path, with the password protection around them.

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include "file_messages.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/files/modelfile/model_crypt.h"
#include "svgeom/files/modelfile/replacing_file.h"
#include "svgeom/files/paths/install_locations.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/folder_watch.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/foundation/platform/temp_file.h"

#include <filesystem>
#include <system_error>

namespace svgeom {

namespace {

constexpr const char* kCryptWorkPrefix = "mfctmp";
/// How long a failed open waits for a change in the file's folder before its one retry.
constexpr DWORD kFolderChangeWaitMs = 300;

/// Gives whoever holds the file a moment: waits for a change in its folder, at most briefly. A
/// relative path has no folder to watch and the retry follows at once.
void WaitForFolderOf(const CString& path)
{
    twWaitForFolderChange(twGetFolderOfPath(path), kFolderChangeWaitMs);
}

/// The pointer arguments of the boundary-representation request.
enum EBrepPersistArg : int
{
    eBrepArgModel = 0,
    eBrepArgPath = 1,
    eBrepArgExternPath = 2,
    eBrepArgOwner = 3,
    eBrepArgAnswer = 4,
};

bool IsEncrypting()
{
    return BaseModel::GetStrW().size() >= kMinPasswordLength;
}

void RemoveQuietly(const CString& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

/// Copies the bytes of one file over another through a replacement, so that a failure keeps the target.
bool CopyFileSafely(const CString& from, const CString& to)
{
    TWBlob blob;
    if (!blob.Read(from)) {
        return false;
    }
    std::unique_ptr<ReplacingFile> target = ReplacingFile::Open(to);
    if (!target) {
        return false;
    }
    try {
        target->GetFile().Write(blob.GetData(), static_cast<UINT>(blob.GetSize()));
    } catch (const CFileException&) {
        return false;
    }
    return target->Commit();
}

} // namespace

bool Model::Load(const CString& path, bool keepInit, bool lock)
{
    if (lock) {
        // The viewer of the debug channel reads dump files only while no dump is being written.
        const StateGeomDbg& dbg = theState.GetDbg();
        if (!dbg.m_bViewerSide) {
            return LoadCore(path, keepInit);
        }
        NamedMutex persist(kPersistMutexName);
        const ScopedLock hold(persist, dbg.GetTimeouts().persistMs);
        return hold.IsLocked() && LoadCore(path, keepInit);
    }
    return LoadCore3(path, keepInit);
}

bool Model::Load(const CString& path, bool keepInit)
{
    return Load(path, keepInit, true);
}

bool Model::LoadCore3(const CString& path, bool keepInit)
{
    return LoadCore2(path, keepInit);
}

bool Model::LoadCore2(const CString& path, bool keepInit)
{
    try {
        return LoadCore(path, keepInit);
    } catch (...) {
        return false;
    }
}

bool Model::LoadCore(const CString& path, bool keepInit)
{
    CString file = path;
    if (file.find("..") != CString::npos) {
        twNormalizePath(file);
    }
    PC context;
    context.m_strExternPath = PersistManager::ConstructExternPath();
    const bool loaded = Persist(file, false, file.empty() ? nullptr : &context);
    if (loaded) {
        SendBrepPersist(false, file, context);
    }
    RemoveQuietly(context.m_strExternPath);
    if (!loaded) {
        return false;
    }
    if (!keepInit) {
        Init(false);
    }
    return true;
}

bool Model::Persist(const CString& path, bool storing, PC* pc)
{
    bool encrypting = IsEncrypting();
    if (encrypting && !storing && IsGlmFormat(path) == eTriTrue) {
        encrypting = false;
    }
    std::optional<TempFile> work;
    CString workPath = path;
    if (encrypting) {
        const CString extension = twGetFileExtension(path);
        work = TempFile::Create(kCryptWorkPrefix, extension.empty() ? CString() : "." + extension);
        if (!work) {
            return false;
        }
        workPath = work->GetPath();
        if (!storing && !(CopyFileSafely(path, workPath) &&
                          CryptFileWithPassword(workPath, eCryptDecrypt, GetStrW()) == eCryptSuccess)) {
            return false;
        }
    }
    PC local;
    CString ownExtern;
    if (storing && (!pc || pc->m_strExternPath.empty())) {
        PC& context = pc ? *pc : local;
        context.m_strExternPath = ownExtern = PersistManager::ConstructExternPath();
        SendBrepPersist(true, workPath, context);
        pc = &context;
    }
    bool result = PersistCore(workPath, storing, pc);
    if (!ownExtern.empty()) {
        RemoveQuietly(ownExtern);
    }
    if (encrypting && storing && result) {
        result = CryptFileWithPassword(workPath, eCryptEncrypt, GetStrW()) == eCryptSuccess &&
                 CopyFileSafely(workPath, path);
    }
    return result;
}

bool Model::PersistCore(const CString& path, bool storing, PC* pc)
{
    return storing ? StoreCore(path, pc) : LoadCoreFile(path, pc);
}

bool Model::StoreCore(const CString& path, PC* pc)
{
    std::unique_ptr<ReplacingFile> file = ReplacingFile::Open(path);
    if (!file) {
        WaitForFolderOf(path);
        file = ReplacingFile::Open(path);
    }
    if (!file) {
        AfxMessageBox(WithPath(kCannotCreateMessage, path));
        return false;
    }
    if (!WriteArchive(file->GetFile(), CArchive::kDefaultBufferSize, pc)) {
        return false;
    }
    if (!file->Commit()) {
        AfxMessageBox(WithPath(kCannotCreateMessage, path));
        return false;
    }
    SetPersistModifiedFlag(false);
    return true;
}

bool Model::LoadCoreFile(const CString& path, PC* pc)
{
    CDiskFile file;
    bool open = file.Open(path, CFile::modeRead);
    if (!open && !twIsAbsolutePath(path)) {
        const CString installPath = GetLastInstallPath();
        if (!installPath.empty()) {
            TWPath resolved(installPath);
            resolved.Resolve(path);
            open = file.Open(resolved, CFile::modeRead);
        }
    }
    if (!open) {
        WaitForFolderOf(path);
        open = file.Open(path, CFile::modeRead);
    }
    if (!open) {
        AfxMessageBox(WithPath(kCannotReadMessage, path));
        return false;
    }
    return Persist(file, false, pc);
}

void Model::SendBrepPersist(bool storing, const CString& path, PC& pc)
{
    QC request(&DMID_SV_OCC);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpPersist;
    request.m_eObjectType = QC::eQcObjModel;
    request.m_bFlag[0] = storing;
    request.m_pArg[eBrepArgModel] = this;
    request.m_pArg[eBrepArgPath] = const_cast<CString*>(&path);
    request.m_pArg[eBrepArgExternPath] = &pc.m_strExternPath;
    if (storing) {
        request.m_pArg[eBrepArgOwner] = GetOwner();
    }
    dynaModuleGeom.Execute(request);
    if (storing && !pc.m_pAnswerObject && GetOwner() && request.m_pArg[eBrepArgAnswer]) {
        pc.m_pAnswerObject = request.m_pArg[eBrepArgAnswer];
    }
}

} // namespace svgeom
