#pragma once
/// The library-wide lock of the global state: interface methods that read or change the frames of
/// scene objects hold it for the length of one call.

#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/foundation/platform/status.h"

namespace svgeom {

/// Holds the global state's mutex for a scope, waiting without a time-out; the mutex is re-entrant,
/// so a method that holds it may call others that take it again.
///
///     StateGeomLock lock;
///     if (!lock.IsLocked()) {
///         return status::kLockNotTaken;
///     }
class StateGeomLock
{
public:
    StateGeomLock();
    ~StateGeomLock();
    StateGeomLock(const StateGeomLock&) = delete;
    StateGeomLock& operator=(const StateGeomLock&) = delete;

    bool IsLocked() const { return m_bLocked; }

private:
    bool m_bLocked;
};

} // namespace svgeom
