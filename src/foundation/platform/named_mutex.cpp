/*
 * Provides a recursive mutex shared by name between processes. Threads of one process first
 * compete for `owner` in a shared `State`; the winner then takes a `flock` on the lock file
 * against other processes. A map of weak pointers, guarded by its own mutex, lets objects of one
 * name find the same `State`. An unnamed mutex has no file and works within its object alone.
 */
#include "svgeom/foundation/platform/named_mutex.h"

#include "named_object.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace svgeom {

/// What every object of one name in this process shares: the lock file, opened once, and which
/// thread holds the mutex how often.
struct NamedMutex::State
{
    std::string name;
    pid_t process = ::getpid(); ///< a child made by fork opens its own
    int fd = -1;
    std::mutex guard;
    std::condition_variable released;
    // The default id, which no running thread has, means that the mutex is free.
    std::thread::id owner;
    unsigned holds = 0;

    ~State()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

namespace {

using StateMap = std::map<std::string, std::weak_ptr<NamedMutex::State>, std::less<>>;

std::mutex& StatesGuard()
{
    static std::mutex guard;
    return guard;
}

StateMap& States()
{
    static StateMap states;
    return states;
}

// The caller must hold `StatesGuard`. A null result makes `Lock` and `Unlock` return false.
std::shared_ptr<NamedMutex::State> OpenState(std::string_view name)
{
    if (name.empty()) {
        return std::make_shared<NamedMutex::State>(); // unnamed: no file, and no other object shares it
    }
    const auto found = States().find(name);
    if (found != States().end()) {
        // A forked child shares the parent's open file and with it the `flock`, so reusing this
        // state would let both hold the mutex at once.
        if (auto state = found->second.lock(); state && state->process == ::getpid()) {
            return state;
        }
    }
    const std::string path = named::PathOf("mutex", name);
    if (path.empty()) {
        return nullptr;
    }
    auto state = std::make_shared<NamedMutex::State>();
    state->name = name;
    state->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, named::kPrivateFileMode);
    if (state->fd < 0) {
        return nullptr;
    }
    // Also replaces an expired entry or one inherited through a fork, which a plain insert would
    // keep.
    States().insert_or_assign(state->name, state);
    return state;
}

/// Takes the file lock of `fd` by `deadline`; the kernel drops it when the process ends.
bool LockFile(int fd, const std::optional<std::chrono::steady_clock::time_point>& deadline)
{
    if (!deadline) {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }
    // `flock` knows no timeout, so the lock is polled; even a timeout of 0 gets one attempt.
    std::chrono::milliseconds pause{1};
    do {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
    } while (named::PauseUntilRetry(deadline, pause));
    return false;
}

} // namespace

NamedMutex::NamedMutex(std::string_view name)
{
    std::lock_guard lock(StatesGuard());
    m_state = OpenState(name);
}

NamedMutex::~NamedMutex()
{
    if (!m_state || m_state->name.empty()) {
        return;
    }
    std::lock_guard lock(StatesGuard());
    // Copied because the reset may destroy the `State` that holds the name.
    const std::string name = m_state->name;
    m_state.reset();
    const auto found = States().find(name);
    if (found != States().end() && found->second.expired()) {
        States().erase(found);
    }
}

bool NamedMutex::Lock(DWORD timeoutMs)
{
    if (!m_state) {
        return false;
    }
    // One deadline covers both waits, so time spent waiting for another thread is taken off the
    // wait for the file.
    const auto deadline = named::Deadline(timeoutMs);
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(m_state->guard);
    if (m_state->owner == self) {
        ++m_state->holds;
        return true;
    }
    const auto isFree = [this] { return m_state->owner == std::thread::id(); };
    if (!deadline) {
        m_state->released.wait(lock, isFree);
    } else if (!m_state->released.wait_until(lock, *deadline, isFree)) {
        return false;
    }
    // Claimed within the process; other threads wait on the condition while the file lock is sought.
    m_state->owner = self;
    // With `guard` held during the file wait, other threads could not return from their timed
    // waits on time.
    lock.unlock();
    const bool locked = m_state->fd < 0 || LockFile(m_state->fd, deadline);
    lock.lock();
    if (!locked) {
        // Gives the claim back and wakes a waiter, which could otherwise sleep on although the
        // mutex is free.
        m_state->owner = std::thread::id();
        m_state->released.notify_one();
        return false;
    }
    m_state->holds = 1;
    return true;
}

// Three locks by a thread need three unlocks, and only the last frees the file. `guard` stays held
// throughout: threads share one descriptor, so a late `LOCK_UN` would drop the next owner's lock.
bool NamedMutex::Unlock()
{
    if (!m_state) {
        return false;
    }
    std::lock_guard lock(m_state->guard);
    if (m_state->owner != std::this_thread::get_id()) {
        return false;
    }
    if (--m_state->holds == 0) {
        if (m_state->fd >= 0) {
            ::flock(m_state->fd, LOCK_UN);
        }
        m_state->owner = std::thread::id();
        m_state->released.notify_one();
    }
    return true;
}

} // namespace svgeom
