#pragma once
/// Temporary files. Each is created exclusively under a fresh name with mode 0600, so that no
/// other file is opened or replaced through it, and is removed when its owner goes unless the owner
/// hands it on. The name carries the id of the process that made it, so that a later process can
/// tell the files of one that was killed from those of one still at work.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace svgeom {

/// A fresh mark for a file that this process makes for itself: its id, "-" and 16 random hex digits.
std::string MakeOwnFileMark();
/// Whether `mark` has the form of `MakeOwnFileMark` and names a process that is gone.
bool IsStaleFileMark(std::string_view mark);
/// Removes the files in `folder` named `prefix` + a mark + `suffix` whose mark is stale and that no
/// process holds its `OwnFileLock` on; answers how many were removed.
int RemoveStaleMarkedFiles(const std::string& folder, std::string_view prefix, std::string_view suffix);
/// As `RemoveStaleMarkedFiles`, for files named `prefix` + any text + "." + a mark + `suffix`.
int RemoveStaleFilesEndingInMark(const std::string& folder, std::string_view prefix, std::string_view suffix);

/// An advisory lock that a process holds on a file it made for itself while it works on it, so that
/// `RemoveStaleMarkedFiles` leaves the file alone even when the process id in its name looks gone
/// (the process runs in another process-id namespace that shares the folder). The system lets go of
/// the lock when the process ends, however it ends.
class OwnFileLock
{
public:
    OwnFileLock() = default;
    ~OwnFileLock() { Drop(); }
    OwnFileLock(OwnFileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    OwnFileLock& operator=(OwnFileLock&& other) noexcept;
    OwnFileLock(const OwnFileLock&) = delete;
    OwnFileLock& operator=(const OwnFileLock&) = delete;

    /// Takes the lock on the file open as `fd`, which stays the caller's to close; false when the
    /// system refuses it (the file then has its name's process id only to tell it from debris).
    bool Take(int fd);
    /// Lets go of the lock.
    void Drop();
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

/// Whether a process may hold its `OwnFileLock` on the file at `path`: true when it does, or when
/// the file cannot be opened to tell; false when the file takes no such locks.
bool MayBeLockedByOwner(const std::string& path);

class TempFile
{
public:
    /// Creates an empty file `folder` + `prefix` + the process id + "-" + a random text + `extension`
    /// (give the extension with its dot, or empty for none); an empty `folder` means `GetTempFolder()`.
    /// Nothing, with `*error` set to the system's error number when given, when it cannot be created.
    static std::optional<TempFile> Create(std::string_view prefix, std::string_view extension = {},
                                          std::string_view folder = {}, int* error = nullptr);
    /// Removes the files of `Create`'s pattern for this prefix and extension whose process is gone;
    /// answers how many were removed. Files of live processes, and any other name, are left.
    static int RemoveStale(std::string_view prefix, std::string_view extension = {}, std::string_view folder = {});

    TempFile(TempFile&& other) noexcept : m_path(std::exchange(other.m_path, {})) {}
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { Remove(); }

    /// The file's path; empty once removed or released.
    const std::string& GetPath() const { return m_path; }
    /// Hands the file to the caller, who removes it; answers its path.
    std::string Release() { return std::exchange(m_path, {}); }
    /// Removes the file now; true when it was there.
    bool Remove();

private:
    explicit TempFile(std::string path) : m_path(std::move(path)) {}

    std::string m_path;
};

} // namespace svgeom
