/*
 * Creates temporary files whose names record their maker, and clears away those whose maker has
 * gone. A name carries a mark made of the process number, a dash and sixteen random hex digits;
 * TempFile::Create puts it between prefix and extension. The cleaning functions scan a folder,
 * take the mark out of each matching name and delete the file only if that process is dead and no
 * lock is found. OwnFileLock is the other side of that check: while one is held on a file,
 * MayBeLockedByOwner answers true for it.
 */
#include "svgeom/foundation/platform/temp_file.h"

#include "svgeom/foundation/platform/folders.h"

#include "svgeom/foundation/platform/file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace svgeom {

namespace {

constexpr int kNameAttempts = 100;
constexpr int kRandomDigits = 16;
constexpr mode_t kPrivateFileMode = 0600;

std::string RandomText()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string text;
    while (text.size() < kRandomDigits) {
        // One draw gives eight digits, lowest four bits first: 0x1234ABCD becomes "dcba4321", so
        // sixteen digits take two draws.
        for (unsigned bits = source(), i = 0; i < 8 && text.size() < kRandomDigits; ++i, bits >>= 4) {
            text += kDigits[bits & 0xF];
        }
    }
    return text;
}

constexpr char kMarkSeparator = '-';

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

/// Whether the process `pid` may still be at work: a process of another user counts as alive.
bool IsProcessAlive(long pid)
{
    // Zero and negative numbers address process groups in kill, and a number too big for pid_t
    // would be cut down to another process's number. Both count as dead.
    if (pid <= 0 || static_cast<pid_t>(pid) != pid) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

/// Creates `path` if no file has that name; 0, or the system's error number.
int CreateExclusively(const std::string& path)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Open)) {
        return fault;
    }
    // O_EXCL makes an existing name fail with EEXIST, the one error on which Create tries another
    // name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        return errno;
    }
    // The mask of the process may have taken bits away; the owner must still read and write.
    const int error = ::fchmod(fd, kPrivateFileMode) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

} // namespace

std::string MakeOwnFileMark()
{
    return std::to_string(::getpid()) + kMarkSeparator + RandomText();
}

bool IsStaleFileMark(std::string_view mark)
{
    const std::size_t separator = mark.find(kMarkSeparator);
    // In "4711-0123456789abcdef" the separator is at 4 and 21 - 4 - 1 = 16 digits follow. An empty
    // or malformed mark counts as not stale, so files of other kinds are kept.
    if (separator == 0 || separator == std::string_view::npos || mark.size() - separator - 1 != kRandomDigits) {
        return false;
    }
    const std::string_view pid = mark.substr(0, separator);
    const std::string_view random = mark.substr(separator + 1);
    constexpr std::size_t kMaxPidDigits = 10;
    if (pid.size() > kMaxPidDigits ||
        !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !std::all_of(random.begin(), random.end(), IsHexDigit)) {
        return false;
    }
    return !IsProcessAlive(std::stol(std::string(pid)));
}

namespace {

/// Removes the files in `folder` named `prefix` + a middle + `suffix` whose mark, as `markOf` finds it
/// in the middle, is stale and that no process holds its lock on; answers how many were removed.
template <typename MarkOf>
int RemoveStaleFiles(const std::string& folder, std::string_view prefix, std::string_view suffix, MarkOf markOf)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    int removed = 0;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // The length test is needed because prefix and suffix could overlap: with "ab" and "b",
        // the name "ab" passes both other tests but has no middle.
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
            continue;
        }
        const std::string_view middle =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        const std::string path = entries->path().string();
        // A file still locked is kept even if its process number looks dead, and only a successful
        // deletion is counted.
        if (IsStaleFileMark(markOf(middle)) && !MayBeLockedByOwner(path) && RemoveFile(path)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace

int RemoveStaleMarkedFiles(const std::string& folder, std::string_view prefix, std::string_view suffix)
{
    return RemoveStaleFiles(folder, prefix, suffix, [](std::string_view middle) { return middle; });
}

int RemoveStaleFilesEndingInMark(const std::string& folder, std::string_view prefix, std::string_view suffix)
{
    return RemoveStaleFiles(folder, prefix, suffix, [](std::string_view middle) {
        // The mark follows the last dot, so "plan.4711-0123456789abcdef" gives the part from 4711
        // on. Without a dot the empty view fails as a mark and the file stays.
        const std::size_t dot = middle.rfind('.');
        return dot == std::string_view::npos ? std::string_view() : middle.substr(dot + 1);
    });
}

OwnFileLock& OwnFileLock::operator=(OwnFileLock&& other) noexcept
{
    if (this != &other) {
        Drop();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

// Does not wait: it answers false if the lock is held through another opening of the file. A lock
// taken earlier is dropped first, even when the new one then fails.
bool OwnFileLock::Take(int fd)
{
    Drop();
    // A descriptor of its own, so that the lock outlives the caller's closing of `fd`: the lock
    // belongs to the open file, which both share.
    const int own = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (own < 0) {
        return false;
    }
    if (::flock(own, LOCK_EX | LOCK_NB) != 0) {
        ::close(own);
        return false;
    }
    m_fd = own;
    return true;
}

void OwnFileLock::Drop()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool MayBeLockedByOwner(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file that cannot be opened counts as locked, so the cleaning functions leave it alone.
        return true;
    }
    // The test itself takes a free lock, and the close gives it back. An error other than
    // EWOULDBLOCK counts as unlocked.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

std::optional<TempFile> TempFile::Create(std::string_view prefix, std::string_view extension, std::string_view folder,
                                         int* error)
{
    std::string base = folder.empty() ? GetTempFolder() : std::string(folder);
    if (base.back() != '/') {
        base += '/';
    }
    base += prefix;
    int lastError = EEXIST;
    // Starting from EEXIST lets the first round run; any other error ends the loop at once.
    for (int attempt = 0; attempt < kNameAttempts && lastError == EEXIST; ++attempt) {
        std::string path = base + MakeOwnFileMark() + std::string(extension);
        lastError = CreateExclusively(path);
        if (lastError == 0) {
            return TempFile(std::move(path));
        }
    }
    if (error) {
        *error = lastError;
    }
    return std::nullopt;
}

TempFile& TempFile::operator=(TempFile&& other) noexcept
{
    if (this != &other) {
        Remove();
        m_path = std::exchange(other.m_path, {});
    }
    return *this;
}

// Forgets the path even when the deletion fails, so a second call answers false and touches no
// file.
bool TempFile::Remove()
{
    if (m_path.empty()) {
        return false;
    }
    const bool removed = RemoveFile(m_path);
    m_path.clear();
    return removed;
}

int TempFile::RemoveStale(std::string_view prefix, std::string_view extension, std::string_view folder)
{
    return RemoveStaleMarkedFiles(folder.empty() ? GetTempFolder() : std::string(folder), prefix, extension);
}

} // namespace svgeom
