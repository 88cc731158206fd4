#pragma once
/// An auto-reset event that processes share by name: `Set` signals it, and a `Wait` that sees the
/// signal consumes it, so each signal releases exactly one waiter. A signal stays until it is
/// consumed or until the last object of that name in all processes is gone. The event lives as
/// files in the user's private folder of named objects (see `NamedMutex`).

#include "named_mutex.h"
#include "types.h"

#include <string>
#include <string_view>

namespace svgeom {

class NamedEvent
{
public:
    /// Opens the event `name`, creating it unsignalled when no object of that name exists.
    explicit NamedEvent(std::string_view name);
    ~NamedEvent();
    NamedEvent(const NamedEvent&) = delete;
    NamedEvent& operator=(const NamedEvent&) = delete;

    /// False when the event could not be opened (its folder is not private, or the system refused).
    bool IsValid() const { return m_handleFd >= 0; }
    /// Signals the event; true unless the system refused.
    bool Set();
    /// Clears a pending signal.
    void Reset();
    /// Waits at most `timeoutMs` milliseconds for a signal and consumes it; true when one came.
    bool Wait(DWORD timeoutMs = kInfinite);

private:
    std::string m_handlePath; ///< held with a shared lock by every open object of this name
    std::string m_signalPath; ///< exists while the event is signalled
    int m_handleFd = -1;
};

} // namespace svgeom
