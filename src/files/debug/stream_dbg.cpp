#include "svgeom/files/debug/stream_dbg.h"

#include <iterator>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(StreamDbg, CObject)

Section* StreamDbg::FindSection(DumpKey key) const
{
    const auto found = m_keys.find(key);
    return found == m_keys.end() ? nullptr : found->second.section;
}

DWORD StreamDbg::GetSerial(DumpKey key)
{
    const auto found = m_keys.find(key);
    return found == m_keys.end() ? ++m_dwLastSerial : found->second.serial;
}

void StreamDbg::MapKey(DumpKey key, Section* section, DWORD serial)
{
    m_keys[key] = KeyEntry{section, serial};
}

void StreamDbg::ForgetSection(const Section* section)
{
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        it = it->second.section == section ? m_keys.erase(it) : std::next(it);
    }
}

} // namespace svgeom
