/*
 * Keeps a list of distinct, non-null client pointers. Add and Remove do not touch reference
 * counts, so a client must be removed before it dies.
 */
#include "svgeom/foundation/base/ref_mgr.h"

#include <algorithm>

namespace svgeom {

bool RefMgr::Add(IUnknown* client)
{
    if (!client || Contains(client)) {
        return false;
    }
    m_clients.push_back(client);
    return true;
}

bool RefMgr::Remove(IUnknown* client)
{
    return std::erase(m_clients, client) > 0;
}

bool RefMgr::Contains(const IUnknown* client) const
{
    return std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end();
}

} // namespace svgeom
