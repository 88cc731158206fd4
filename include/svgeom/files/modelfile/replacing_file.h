#pragma once
/// A file written beside the one it replaces and renamed over it only when complete, so that a
/// failed save leaves the old file as it was.

#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/types.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace svgeom {

class ReplacingFile
{
public:
    /// Prepares the replacement of `path`. A symbolic link is followed, so that the link stays and
    /// its target is replaced. A target that may not be written is refused; one that is no regular
    /// file (a device, a pipe) is written in place. Null, with `*error` set when given, on refusal.
    static std::unique_ptr<ReplacingFile> Open(const CString& path, int* error = nullptr);
    /// Removes the unfinished file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    /// The file to write the new content to.
    CFile& GetFile() { return m_file; }
    /// Makes the content durable, gives it the old file's mode and renames it over the old file.
    /// False, with the old file intact, when any step fails.
    bool Commit();

private:
    ReplacingFile() = default;
    bool OpenBeside(int* error);

    CDiskFile m_file;
    CString m_target;
    CString m_beside; ///< empty when writing in place
    std::optional<std::filesystem::perms> m_perms;
    bool m_committed = false;
};

} // namespace svgeom
