#pragma once
/// A mutex that processes share by name. It lives as a lock on a file in the user's private folder
/// of named objects (`$XDG_RUNTIME_DIR/svgeom`, else `/tmp/svgeom-<uid>`), which the kernel frees
/// when a holder dies, so a killed holder blocks nobody. Within a process every object of one name
/// is the same mutex; it belongs to the thread that took it, which may take it again (each `Lock`
/// needs its `Unlock`). An empty name gives an unnamed mutex, which only this object's users share.

#include "types.h"

#include <memory>
#include <string>
#include <string_view>

namespace svgeom {

/// A wait without a time-out.
constexpr DWORD kInfinite = 0xFFFFFFFF;

class NamedMutex
{
public:
    /// Opens the mutex `name`, creating it when missing, not taken. Any text other than the empty one is a name.
    explicit NamedMutex(std::string_view name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    /// False when the mutex could not be opened (its folder is not private, or the system refused).
    bool IsValid() const { return m_state != nullptr; }
    /// Takes the mutex, waiting at most `timeoutMs` milliseconds; true when this thread holds it.
    bool Lock(DWORD timeoutMs = kInfinite);
    /// Gives up one hold; false when this thread does not hold the mutex.
    bool Unlock();

    struct State;

private:
    std::shared_ptr<State> m_state;
};

/// Holds a mutex for a scope: takes it on construction and gives it up on destruction.
template <typename Mutex>
class ScopedLock
{
public:
    explicit ScopedLock(Mutex& mutex, DWORD timeoutMs = kInfinite) : m_mutex(mutex), m_locked(mutex.Lock(timeoutMs)) {}
    ~ScopedLock()
    {
        if (m_locked) {
            m_mutex.Unlock();
        }
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    bool IsLocked() const { return m_locked; }

private:
    Mutex& m_mutex;
    bool m_locked;
};

} // namespace svgeom
