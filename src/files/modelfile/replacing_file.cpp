// Files written beside the one they replace.

#include "svgeom/files/modelfile/replacing_file.h"

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/temp_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace svgeom {

namespace fs = std::filesystem;

namespace {

// Bounds two loops: the links FollowLinks steps through, so that a ring of links ends, and the
// names OpenBeside tries.
constexpr int kMaxNameAttempts = 64;
// Open finds the leftovers of killed saves by this suffix and kBesidePrefix, so the names that
// BesideName makes must keep both.
constexpr const char* kBesideSuffix = ".saving";
/// The mode of a file that replaces none.
constexpr fs::perms kNewFilePerms = fs::perms::owner_read | fs::perms::owner_write;

constexpr const char* kStepSync = "making the new content durable";
constexpr const char* kStepClose = "closing the new file";
constexpr const char* kStepMode = "giving the new file the old file's mode";
constexpr const char* kStepRename = "putting the new file in place of the old one";
constexpr const char* kStepSyncFolder = "making the folder's new entry durable";

// Resolves a chain of links to the file at its end, so that the rename in Commit replaces that
// file and leaves the links themselves in place.
CString FollowLinks(const CString& path)
{
    std::error_code error;
    fs::path current = path;
    for (int hops = 0; hops < kMaxNameAttempts && fs::is_symlink(current, error); ++hops) {
        const fs::path link = fs::read_symlink(current, error);
        if (error) {
            break;
        }
        // A relative link counts from the folder that holds it: /a/cur pointing to v2/m.glm gives
        // /a/v2/m.glm.
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current.string();
}

/// The start of every name beside a target, followed by the target's name.
constexpr const char* kBesidePrefix = ".";

/// The start of the names beside `target`: "." and its name and ".".
CString BesidePrefix(const fs::path& target)
{
    return kBesidePrefix + target.filename().string() + ".";
}

CString BesideName(const CString& target)
{
    const fs::path path = target;
    return (path.parent_path() / (BesidePrefix(path) + MakeOwnFileMark() + kBesideSuffix)).string();
}

CString FolderOf(const CString& target)
{
    const fs::path folder = fs::path(target).parent_path();
    return folder.empty() ? CString(".") : folder.string();
}

} // namespace

// Chooses between writing straight into the target, which leaves m_beside empty, and writing a
// file beside it that Commit renames. The other methods tell the two cases apart by m_beside.
std::unique_ptr<ReplacingFile> ReplacingFile::Open(const CString& path, int* error)
{
    std::unique_ptr<ReplacingFile> file(new ReplacingFile);
    file->m_target = FollowLinks(path);
    std::error_code statusError;
    const fs::file_status status = fs::status(file->m_target, statusError);
    // A link that leads to nothing is refused with ENOENT instead of creating the file it names.
    if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(path, statusError))) {
        if (error) {
            *error = ENOENT;
        }
        return nullptr;
    }
    // A device or pipe must be written directly: a rename would put a regular file in its place.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return file->m_file.Open(file->m_target, CFile::modeWrite | CFile::modeCreate, error) ? std::move(file)
                                                                                              : nullptr;
    }
    if (fs::exists(status)) {
        CDiskFile probe;
        // Renaming asks for write access to the folder, not to the old file, so this probe is what
        // makes a read-only file refuse the save. modeNoTruncate keeps the old content intact.
        if (!probe.Open(file->m_target, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate, error)) {
            return nullptr;
        }
        file->m_perms = status.permissions();
    }
    // What killed saves left beside any file of this folder goes first: the target of such a file may
    // itself be gone (a temporary model file), so that no later save of the same name would find it.
    RemoveStaleFilesEndingInMark(FolderOf(file->m_target), kBesidePrefix, kBesideSuffix);
    return file->OpenBeside(error) ? std::move(file) : nullptr;
}

// On any failure the end of `file` removes the unfinished file, and `failure`, if given, receives
// the step and the system's error text.
bool ReplacingFile::Replace(const CString& path, std::span<const BYTE> bytes, CString* failure)
{
    int error = 0;
    std::unique_ptr<ReplacingFile> file = Open(path, &error);
    CString reason;
    if (!file) {
        reason = DescribeFailure("creating the new file", error);
    } else {
        try {
            file->GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
            if (file->Commit()) {
                return true;
            }
            reason = file->GetFailure();
        } catch (const CFileException& exception) {
            reason = DescribeFailure(kStepWrite, exception.m_osError);
        }
    }
    if (failure) {
        *failure = reason;
    }
    return false;
}

bool ReplacingFile::OpenBeside(int* error)
{
    int lastError = 0;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const CString name = BesideName(m_target);
        if (m_file.Open(name, CFile::modeWrite | CFile::modeCreateNew | CFile::modePrivate, &lastError)) {
            // Set only once the file was created here, so that the destructor cannot remove a file
            // that belongs to someone else.
            m_beside = name;
            m_lock.Take(m_file.GetDescriptor());
            return true;
        }
        // Only a name already taken is worth another attempt with a new one; other errors end the
        // loop.
        if (lastError != EEXIST) {
            break;
        }
    }
    if (error) {
        *error = lastError;
    }
    return false;
}

ReplacingFile::~ReplacingFile()
{
    if (!m_committed && !m_beside.empty()) {
        // An exception that left a destructor would end the program.
        try {
            m_file.Close();
        } catch (const CFileException&) {
            // The file goes all the same.
        }
        RemoveFile(m_beside);
    }
}

CString ReplacingFile::DescribeFailure(const char* step, int osError)
{
    return CString(step) + ": " + std::strerror(osError);
}

bool ReplacingFile::Fail(const char* step, int osError)
{
    m_failure = DescribeFailure(step, osError);
    return false;
}

bool ReplacingFile::Commit()
{
    // Follows the call in progress, so that the single handler below can name the step that threw.
    const char* step = kStepSync;
    try {
        if (!m_beside.empty()) {
            step = kStepMode;
            m_file.SetMode(static_cast<unsigned>(m_perms.value_or(kNewFilePerms)));
        }
        step = kStepSync;
        // The content has to be durable before the rename, or a crash could leave the target's
        // name on an incomplete file.
        m_file.Flush();
        step = kStepClose;
        m_file.Close();
    } catch (const CFileException& exception) {
        return Fail(step, exception.m_osError);
    }
    if (m_beside.empty()) {
        m_committed = true;
        return true;
    }
    if (!RenameFile(m_beside, m_target)) {
        return Fail(kStepRename, errno);
    }
    // From here the beside name is gone and the content is the target's, so the destructor has
    // nothing to remove, even if the folder sync below fails. In that case Commit returns false
    // with the new content already in place.
    m_committed = true;
    if (!SyncFolder(FolderOf(m_target))) {
        return Fail(kStepSyncFolder, errno);
    }
    return true;
}

} // namespace svgeom
