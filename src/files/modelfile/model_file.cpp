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
#include "svgeom/foundation/base/cipher.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/folder_watch.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/named_mutex.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace svgeom {

namespace {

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

/// Puts the archive bytes through the password's cipher in memory, so that no plaintext reaches a file.
bool CryptWithPassword(std::vector<BYTE>& bytes, int mode)
{
    TWBlob blob(bytes.data(), bytes.size());
    bytes.clear();
    if (DeriveKeyAndCrypt(blob, mode, BaseModel::GetStrW(), kAlgorithmRc4) != eCryptSuccess) {
        return false;
    }
    const std::span<const BYTE> crypted = blob.GetBytes();
    bytes.assign(crypted.begin(), crypted.end());
    return true;
}

/// The replacement of the file at `path`, after one wait for its folder; null, with the message
/// shown, when it cannot be had.
std::unique_ptr<ReplacingFile> OpenForSaving(const CString& path)
{
    std::unique_ptr<ReplacingFile> file = ReplacingFile::Open(path);
    if (!file) {
        WaitForFolderOf(path);
        file = ReplacingFile::Open(path);
    }
    if (!file) {
        AfxMessageBox(WithPath(kCannotCreateMessage, path));
    }
    return file;
}

/// The whole content of an open regular file; none when it cannot be read whole.
std::optional<std::vector<BYTE>> ReadWhole(CDiskFile& file)
{
    try {
        const std::uint64_t length = file.GetLength();
        if (length == CFile::kUnknownLength || length > UINT32_MAX) {
            return std::nullopt;
        }
        std::vector<BYTE> bytes(static_cast<std::size_t>(length));
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) {
            return std::nullopt;
        }
        return bytes;
    } catch (const CFileException&) {
        return std::nullopt;
    }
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
    // Opened as the system resolves the path: folding ".." as text would leave a linked folder
    // on the way by the wrong parent.
    const CString& file = path;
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
    PC local;
    CString ownExtern;
    if (storing && (!pc || pc->m_strExternPath.empty())) {
        PC& context = pc ? *pc : local;
        context.m_strExternPath = ownExtern = PersistManager::ConstructExternPath();
        SendBrepPersist(true, path, context);
        pc = &context;
    }
    // A protected model is put through the cipher in memory: its plaintext never reaches a file.
    const bool result = storing ? StoreCore(path, pc, encrypting) : LoadCoreFile(path, pc, encrypting);
    if (!ownExtern.empty()) {
        RemoveQuietly(ownExtern);
    }
    return result;
}

bool Model::PersistCore(const CString& path, bool storing, PC* pc)
{
    return storing ? StoreCore(path, pc, false) : LoadCoreFile(path, pc, false);
}

bool Model::StoreCore(const CString& path, PC* pc, bool encrypted)
{
    std::unique_ptr<ReplacingFile> file = OpenForSaving(path);
    if (!file) {
        return false;
    }
    if (encrypted) {
        CMemFile memory;
        if (!WriteArchive(memory, CArchive::kDefaultBufferSize, pc)) {
            return false;
        }
        std::vector<BYTE> bytes = memory.Detach();
        if (!CryptWithPassword(bytes, eCryptEncrypt)) {
            return false;
        }
        try {
            file->GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
        } catch (const CFileException& error) {
            AfxMessageBox(WithPath(kCannotSaveMessage, path) + "\n" +
                          ReplacingFile::DescribeFailure(ReplacingFile::kStepWrite, error.m_osError));
            return false;
        }
    } else if (!WriteArchive(file->GetFile(), CArchive::kDefaultBufferSize, pc)) {
        return false;
    }
    if (!file->Commit()) {
        AfxMessageBox(WithPath(kCannotSaveMessage, path) + "\n" + file->GetFailure());
        return false;
    }
    SetPersistModifiedFlag(false);
    return true;
}

bool Model::LoadCoreFile(const CString& path, PC* pc, bool encrypted)
{
    constexpr UINT kReadFlags = CFile::modeRead | CFile::modeRegularOnly;
    CDiskFile file;
    int error = 0;
    bool open = file.Open(path, kReadFlags, &error);
    if (!open && error != EINVAL && !twIsAbsolutePath(path)) {
        const CString installPath = GetLastInstallPath();
        if (!installPath.empty()) {
            TWPath resolved(installPath);
            resolved.Resolve(path);
            open = file.Open(resolved, kReadFlags, &error);
        }
    }
    if (!open && error != EINVAL) {
        WaitForFolderOf(path);
        open = file.Open(path, kReadFlags, &error);
    }
    if (!open) {
        AfxMessageBox(WithPath(error == EINVAL ? kNotAFileMessage : kCannotReadMessage, path));
        return false;
    }
    if (!encrypted) {
        return Persist(file, false, pc);
    }
    std::optional<std::vector<BYTE>> bytes = ReadWhole(file);
    if (!bytes || !CryptWithPassword(*bytes, eCryptDecrypt)) {
        return false;
    }
    CMemFile plain(bytes->data(), bytes->size());
    return Persist(plain, false, pc);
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
