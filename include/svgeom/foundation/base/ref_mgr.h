#pragma once
/// A set of interface pointers, kept in the order they were added, each once. It holds them
/// weakly: its owner tells them what they need to know and they leave it before they go away.

#include "svgeom/foundation/platform/com.h"

#include <vector>

namespace svgeom {

class RefMgr
{
public:
    /// True when `client` was not there yet; null is refused.
    bool Add(IUnknown* client);
    /// True when `client` was there.
    bool Remove(IUnknown* client);
    bool Contains(const IUnknown* client) const;
    void RemoveAll() { m_clients.clear(); }

    int GetCount() const { return static_cast<int>(m_clients.size()); }
    bool IsEmpty() const { return m_clients.empty(); }
    /// A copy of the members, so that the owner can call them while they leave.
    std::vector<IUnknown*> GetClients() const { return m_clients; }

    /// Tells every member that `object` is finally released on behalf of `sender` (null for a
    /// plain release), then empties the set. Each member is a `Client` with `OnDelete(object,
    /// sender)`; it is told over a copy, so that it may leave the set while it answers.
    template <typename Client, typename Object>
    void OnFinalRelease(Object* object, Client* sender)
    {
        for (IUnknown* client : GetClients()) {
            static_cast<Client*>(client)->OnDelete(object, sender);
        }
        RemoveAll();
    }

private:
    std::vector<IUnknown*> m_clients;
};

} // namespace svgeom
