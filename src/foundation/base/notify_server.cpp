/*
 * Sends notifications to the registered clients whose mask shares a bit with the event code,
 * unless sending is switched off. Clients are held by bare pointer, so each has to be detached
 * before it is destroyed.
 */
#include "svgeom/foundation/base/notify_server.h"

#include "svgeom/foundation/base/notify.h"

#include <algorithm>

namespace svgeom {

void NotifyServer::AddClient(INotify* client, DWORD mask)
{
    if (!client) {
        return;
    }
    if (const int index = IndexOf(client); index >= 0) {
        // Adding a client again replaces its mask instead of joining the two: 1 and then 2 leaves
        // 2, not 3.
        m_clients[index].mask = mask;
    } else {
        m_clients.push_back({client, mask});
    }
}

void NotifyServer::DetachClient(INotify* client)
{
    std::erase_if(m_clients, [&](const Client& c) { return c.sink == client; });
}

bool NotifyServer::IsClient(const INotify* client) const
{
    return IndexOf(client) >= 0;
}

DWORD NotifyServer::GetMask(const INotify* client) const
{
    const int index = IndexOf(client);
    // Zero shares no bit with any code, so an unknown client reads as one that wants nothing.
    return index >= 0 ? m_clients[index].mask : 0;
}

int NotifyServer::IndexOf(const INotify* client) const
{
    auto it = std::find_if(m_clients.begin(), m_clients.end(), [&](const Client& c) { return c.sink == client; });
    return it == m_clients.end() ? -1 : static_cast<int>(it - m_clients.begin());
}

void NotifyServer::Notify(void* info, DWORD code)
{
    if (!m_bEnabled) {
        return;
    }
    // A client may add or detach others during its call, which would upset a loop over the live
    // list. One added meanwhile waits for the next notification.
    const std::vector<Client> snapshot = m_clients;
    for (const Client& client : snapshot) {
        // The mask as it stands now: a client detached or narrowed by an earlier call is spared.
        if ((GetMask(client.sink) & code) != 0) {
            client.sink->Notify(static_cast<MMC*>(info));
        }
    }
}

} // namespace svgeom
