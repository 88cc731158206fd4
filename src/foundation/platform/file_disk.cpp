/*
 * Wraps a POSIX descriptor as a file whose operations report failure by exception, except `Open`,
 * which returns false and hands out the error number. Opening, writing, flushing, closing and
 * changing the mode first ask `FileFaults::Check`, and a nonzero answer is treated like a system
 * error; reads, seeks and length queries go straight to the system. `m_fd` is -1 while no file is
 * held, which `Open`, `Close` and the destructor rely on.
 */
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svgeom {

namespace {

constexpr mode_t kUsualMode = 0666; // narrowed by the process's umask
constexpr mode_t kPrivateMode = 0600;

int OpenFlagsOf(UINT flags)
{
    int result = O_CLOEXEC;
    // Read-write wins over write, and with neither bit the file is opened for reading.
    if (flags & CFile::modeReadWrite) {
        result |= O_RDWR;
    } else if (flags & CFile::modeWrite) {
        result |= O_WRONLY;
    } else {
        result |= O_RDONLY;
    }
    if (flags & CFile::modeRegularOnly) {
        result |= O_NONBLOCK; // a pipe without a writer would block the open for ever
    }
    if (flags & CFile::modeCreateNew) {
        result |= O_CREAT | O_EXCL;
    } else if (flags & CFile::modeCreate) {
        result |= O_CREAT;
        // `modeNoTruncate` matters only beside `modeCreate`: with `modeCreateNew` the file is new
        // and empty anyway.
        if (!(flags & CFile::modeNoTruncate)) {
            result |= O_TRUNC;
        }
    }
    return result;
}

/// Refuses a descriptor that is no regular file and clears the flag that let its open pass a pipe;
/// 0, or the error number.
int KeepRegularOnly(int fd)
{
    // Asks the descriptor and not the path, so the answer holds for the file really opened, even
    // if the path has been replaced since.
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    return 0;
}

} // namespace

CDiskFile::CDiskFile(const std::string& path, UINT flags)
{
    int error = 0;
    if (!Open(path, flags, &error)) {
        throw CFileException::FromError(error, path);
    }
}

// An error from `close` is lost here, so call `Close` first where it matters.
CDiskFile::~CDiskFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// A file already held is closed first and stays closed even if the new open fails.
bool CDiskFile::Open(const std::string& path, UINT flags, int* error)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const mode_t mode = (flags & modePrivate) ? kPrivateMode : kUsualMode;
    int fd = -1;
    // An injected fault skips the system call, so no file is created or truncated.
    int failure = FileFaults::Check(FileFaults::Operation::Open);
    if (failure == 0) {
        do {
            fd = ::open(path.c_str(), OpenFlagsOf(flags), mode);
        } while (fd < 0 && errno == EINTR);
        failure = fd < 0 ? errno : 0;
    }
    if (failure == 0 && (flags & modeRegularOnly)) {
        // The error number is kept in `failure` before `close` can overwrite `errno`.
        failure = KeepRegularOnly(fd);
        if (failure != 0) {
            ::close(fd);
        }
    }
    if (failure != 0) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void CDiskFile::Throw(int osError) const
{
    throw CFileException::FromError(osError, m_path);
}

// Gives less than `count` only at the end of the file. With 7 bytes left and 10 asked for, one
// read gets 7, the next gets 0, and the result is 7.
UINT CDiskFile::Read(void* buffer, UINT count)
{
    auto* bytes = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_fd, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Throw(errno);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<UINT>(got);
    }
    return done;
}

// Continues after a short write; when a later part fails, the bytes already written stay in the
// file.
void CDiskFile::Write(const void* buffer, UINT count)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Write)) {
        Throw(fault);
    }
    const auto* bytes = static_cast<const BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_fd, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            Throw(errno);
        }
        done += static_cast<UINT>(put);
    }
}

std::uint64_t CDiskFile::Seek(std::int64_t offset, SeekPosition from)
{
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0) {
        // The target lies before the start of the file. `CauseOfError` would file EINVAL under
        // `genericException`, so the cause is given here.
        if (errno == EINVAL) {
            throw CFileException(CFileException::badSeek, errno, m_path);
        }
        Throw(errno);
    }
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CDiskFile::GetPosition() const
{
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0) {
        Throw(errno);
    }
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CDiskFile::GetLength() const
{
    struct stat status = {};
    if (::fstat(m_fd, &status) != 0) {
        Throw(errno);
    }
    // `st_size` is no content length for a pipe or a device.
    return S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : kUnknownLength;
}

void CDiskFile::Flush()
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Flush)) {
        Throw(fault);
    }
    if (::fsync(m_fd) != 0) {
        Throw(errno);
    }
}

void CDiskFile::Close()
{
    if (m_fd < 0) {
        return;
    }
    const int fd = m_fd;
    // Forgotten before anything can throw; otherwise the destructor would close the number again,
    // when it may already belong to another file.
    m_fd = -1;
    // Fetched now but thrown after the real close, so an injected fault leaks no descriptor.
    const int fault = FileFaults::Check(FileFaults::Operation::Close);
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR) {
        Throw(errno);
    }
    if (fault != 0) {
        Throw(fault);
    }
}

// Unlike the mode given to `open`, this one is not narrowed by the umask.
void CDiskFile::SetMode(unsigned mode)
{
    if (const int fault = FileFaults::Check(FileFaults::Operation::Mode)) {
        Throw(fault);
    }
    if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0) {
        Throw(errno);
    }
}

} // namespace svgeom
