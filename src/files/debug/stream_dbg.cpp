/*
 * Maps dump keys to the sections of one model and back. One map gives the section and serial of a
 * key, the other gives the keys of a section, and both must change together. Setting a model
 * empties them and moves the watcher registration from the old model to the new one.
 */
#include "svgeom/files/debug/stream_dbg.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(StreamDbg, CObject)

StreamDbg::~StreamDbg()
{
    if (m_pModel) {
        m_pModel->SetTopLevelWatcher(nullptr);
    }
}

void StreamDbg::SetModel(Model* model)
{
    if (m_pModel) {
        m_pModel->SetTopLevelWatcher(nullptr);
    }
    m_keys.clear();
    m_sectionKeys.clear();
    m_pModel = model;
    if (m_pModel) {
        m_pModel->SetTopLevelWatcher(this);
    }
}

Section* StreamDbg::FindSection(DumpKey key) const
{
    const auto found = m_keys.find(key);
    return found == m_keys.end() ? nullptr : found->second.section;
}

// A new number is not stored here: until MapKey records it, asking again for the same key gives
// the next one.
DWORD StreamDbg::GetSerial(DumpKey key)
{
    const auto found = m_keys.find(key);
    return found == m_keys.end() ? ++m_dwLastSerial : found->second.serial;
}

void StreamDbg::MapKey(DumpKey key, Section* section, DWORD serial)
{
    // emplace does not overwrite, so an earlier entry of the key has to go first.
    UnmapKey(key);
    m_keys.emplace(key, KeyEntry{section, serial});
    m_sectionKeys.emplace(section, key);
}

void StreamDbg::UnmapKey(DumpKey key)
{
    const auto found = m_keys.find(key);
    if (found == m_keys.end()) {
        return;
    }
    auto [first, last] = m_sectionKeys.equal_range(found->second.section);
    for (auto it = first; it != last; ++it) {
        if (it->second == key) {
            m_sectionKeys.erase(it);
            break;
        }
    }
    m_keys.erase(found);
}

void StreamDbg::OnTopLevelLeft(const Section* section)
{
    // A section may have several keys; all of them are dropped from both maps.
    auto [first, last] = m_sectionKeys.equal_range(section);
    for (auto it = first; it != last; ++it) {
        m_keys.erase(it->second);
    }
    m_sectionKeys.erase(first, last);
}

} // namespace svgeom
