#pragma once
/// Keeps notification clients, each with a mask of the codes it wants, and calls them. Clients are
/// held weakly: a client detaches itself before it goes away.

#include "svgeom/foundation/platform/types.h"

#include <vector>

namespace svgeom {

struct INotify;

class NotifyServer
{
public:
    NotifyServer() = default;
    NotifyServer(const NotifyServer&) = delete;
    NotifyServer& operator=(const NotifyServer&) = delete;

    /// Registers a client with a mask, or changes the mask of one registered; null is ignored.
    void AddClient(INotify* client, DWORD mask);
    /// Forgets a client; one not registered is ignored.
    void DetachClient(INotify* client);
    /// Switches delivery on or off; it starts on.
    void Enable(bool on) { m_bEnabled = on; }
    bool IsEnabled() const { return m_bEnabled; }

    /// Calls every client whose mask meets `code` with `info` (a modification record). The walk
    /// goes over a copy of the list, so clients may register or detach during it; a client
    /// detached meanwhile is not called, one registered meanwhile waits for the next code.
    void Notify(void* info, DWORD code);

    int GetCount() const { return static_cast<int>(m_clients.size()); }
    bool IsClient(const INotify* client) const;
    /// The client's mask, 0 when it is not registered.
    DWORD GetMask(const INotify* client) const;

private:
    struct Client
    {
        INotify* sink;
        DWORD mask;
    };
    /// The client's place in the list, -1 when it is not registered.
    int IndexOf(const INotify* client) const;

    std::vector<Client> m_clients;
    bool m_bEnabled = true;
};

} // namespace svgeom
