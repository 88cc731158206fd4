#include "svgeom/foundation/platform/folder_watch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace svgeom {

namespace {

/// What counts as a change of the folder's content.
constexpr std::uint32_t kFolderChanges =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

/// An inotify descriptor, closed with its watches when it goes.
class WatchDescriptor
{
public:
    WatchDescriptor() : m_fd(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {}
    ~WatchDescriptor()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    WatchDescriptor(const WatchDescriptor&) = delete;
    WatchDescriptor& operator=(const WatchDescriptor&) = delete;

    int Get() const { return m_fd; }

private:
    int m_fd;
};

/// True when `fd` became readable within `timeoutMs`; an interrupted wait goes on for the time left.
bool PollReadable(int fd, DWORD timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd entry{fd, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int result = poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (result >= 0 || errno != EINTR) {
            return result > 0 && (entry.revents & POLLIN) != 0;
        }
    }
}

} // namespace

bool twWaitForFolderChange(const std::string& folder, DWORD timeoutMs)
{
    if (folder.empty()) {
        return false;
    }
    WatchDescriptor watch;
    if (watch.Get() < 0 || inotify_add_watch(watch.Get(), folder.c_str(), kFolderChanges) < 0) {
        return false;
    }
    return PollReadable(watch.Get(), timeoutMs);
}

} // namespace svgeom
