#pragma once
/// A file written beside the one it replaces and renamed over it only when complete, so that a
/// failed or killed save leaves the old file as it was.

#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/foundation/platform/types.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace svgeom {

class ReplacingFile
{
public:
    /// The step named when the new content cannot be written.
    static constexpr const char* kStepWrite = "writing the new content";

    /// Prepares the replacement of `path`. A symbolic link is followed, so that the link stays and
    /// its target is replaced; a link whose target is missing is refused (ENOENT), so that no file is
    /// made where the link points. A target that may not be written is refused; one that is no regular
    /// file (a device, a pipe) is written in place. The new content goes to a file beside the target,
    /// named after it, this process and a random text, created with mode 0600; such files of any target
    /// in the folder left by processes that are gone are removed first. Null, with `*error` set when given, on
    /// refusal.
    static std::unique_ptr<ReplacingFile> Open(const CString& path, int* error = nullptr);
    /// Replaces the content of `path` by `bytes` through `Open` and `Commit`. False, with `*failure`
    /// set to what failed when given, with the old file as it was.
    static bool Replace(const CString& path, std::span<const BYTE> bytes, CString* failure = nullptr);
    /// Removes the unfinished file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// The file to write the new content to.
    CFile& GetFile() { return m_file; }
    /// Makes the content durable, gives it the old file's mode (a new file keeps 0600), renames it
    /// over the old file and makes the folder's entry durable. False when a step fails, with
    /// `GetFailure` naming it: when any step before the rename fails the old file is intact and the
    /// new content removed; when only the folder cannot be synced the new file is in place but may
    /// not survive a power cut.
    bool Commit();
    /// The step that made `Commit` fail and the system's reason; empty before a failure.
    const CString& GetFailure() const { return m_failure; }
    /// The text of a step that failed with the system's error number `osError`.
    static CString DescribeFailure(const char* step, int osError);

private:
    ReplacingFile() = default;
    bool OpenBeside(int* error);
    bool Fail(const char* step, int osError);

    CDiskFile m_file;
    CString m_target;
    CString m_beside; ///< empty when writing in place
    /// Held on the file beside the target until it is renamed or removed: no other save's clean-up
    /// takes it for debris.
    OwnFileLock m_lock;
    std::optional<std::filesystem::perms> m_perms;
    CString m_failure;
    bool m_committed = false;
};

} // namespace svgeom
