#include "svgeom/foundation/platform/named_event.h"

#include "named_object.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace svgeom {

namespace {

constexpr int kOpenAttempts = 100;

int OpenFile(const std::string& path, int flags)
{
    return ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, named::kPrivateFileMode);
}

bool FlockRetrying(int fd, int operation)
{
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

// Every open object holds a shared lock on the handle file. Whoever gets it exclusively is alone:
// on opening it starts the event afresh, on closing it removes the files. An object that locked a
// handle file which was removed meanwhile tries again with a new one.
NamedEvent::NamedEvent(std::string_view name)
{
    const std::string base = named::PathOf("event", name);
    if (base.empty()) {
        return;
    }
    m_handlePath = base + ".open";
    m_signalPath = base + ".set";
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const int fd = OpenFile(m_handlePath, O_RDWR);
        if (fd < 0) {
            return;
        }
        const bool alone = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (alone && named::IsFileAt(fd, m_handlePath)) {
            ::unlink(m_signalPath.c_str());
        }
        if (FlockRetrying(fd, LOCK_SH) && named::IsFileAt(fd, m_handlePath)) {
            m_handleFd = fd;
            return;
        }
        ::close(fd);
    }
}

NamedEvent::~NamedEvent()
{
    if (m_handleFd < 0) {
        return;
    }
    if (::flock(m_handleFd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(m_signalPath.c_str());
        ::unlink(m_handlePath.c_str());
    }
    ::close(m_handleFd);
}

bool NamedEvent::Set()
{
    if (m_handleFd < 0) {
        return false;
    }
    const int fd = OpenFile(m_signalPath, O_WRONLY);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

void NamedEvent::Reset()
{
    if (m_handleFd >= 0) {
        ::unlink(m_signalPath.c_str());
    }
}

bool NamedEvent::Wait(DWORD timeoutMs)
{
    if (m_handleFd < 0) {
        return false;
    }
    const auto deadline = named::Deadline(timeoutMs);
    std::chrono::milliseconds pause{1};
    do {
        // Removing the signal is what consumes it: of all waiters, exactly one succeeds.
        if (::unlink(m_signalPath.c_str()) == 0) {
            return true;
        }
        if (errno != ENOENT) {
            return false;
        }
    } while (named::PauseUntilRetry(deadline, pause));
    return false;
}

} // namespace svgeom
