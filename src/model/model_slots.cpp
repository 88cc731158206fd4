// The top-level slots of the model. Every change of the section array goes through these
// members, which keep an index of the sections listed, with the slot where each was last seen,
// and of the empty slots, so that membership tests and in-place replacement do not walk the array.

#include "svgeom/model/model.h"

#include "svgeom/sections/section.h"

#include <unordered_map>

namespace svgeom {

void Model::IndexSlot(const Section* section, int index)
{
    if (section) {
        m_mapTopLevel[section] = index;
    } else {
        ++m_nEmptySlots;
    }
}

void Model::UnindexSlot(const Section* section)
{
    if (!section) {
        --m_nEmptySlots;
        return;
    }
    if (m_mapTopLevel.erase(section) > 0 && m_pTopLevelWatcher) {
        m_pTopLevelWatcher->OnTopLevelLeft(section);
    }
}

void Model::SlotAppend(Section* section)
{
    const int at = m_arrSections.GetValidCount();
    if (at < m_arrSections.GetSize()) {
        UnindexSlot(m_arrSections.GetAt(at));
    }
    m_arrSections.Add(section);
    IndexSlot(section, m_arrSections.GetSize() - 1);
}

void Model::SlotInsert(int index, Section* section)
{
    const int oldSize = m_arrSections.GetSize();
    m_arrSections.InsertAt(index, section, 1);
    // Inserting past the end leaves empty slots before the new one.
    if (index > oldSize) {
        m_nEmptySlots += index - oldSize;
    }
    IndexSlot(section, index);
}

void Model::SlotSet(int index, Section* section)
{
    Section* old = m_arrSections.GetAt(index);
    if (old == section) {
        return;
    }
    m_arrSections.SetAt(index, section);
    IndexSlot(section, index);
    UnindexSlot(old);
}

void Model::SlotSwap(int index)
{
    // Both stay listed: only their slot hints change.
    Section* first = m_arrSections.GetAt(index);
    Section* second = m_arrSections.GetAt(index + 1);
    m_arrSections.SetAt(index, second);
    m_arrSections.SetAt(index + 1, first);
    for (const auto& [section, slot] : {std::pair{second, index}, std::pair{first, index + 1}}) {
        if (section) {
            m_mapTopLevel[section] = slot;
        }
    }
}

void Model::SlotRemove(int index)
{
    Section* section = m_arrSections.GetAt(index);
    m_arrSections.RemoveAt(index, 1);
    UnindexSlot(section);
}

void Model::SlotClear()
{
    std::unordered_map<const Section*, int> listed;
    listed.swap(m_mapTopLevel);
    m_arrSections.RemoveAll();
    m_nEmptySlots = 0;
    if (m_pTopLevelWatcher) {
        for (const auto& entry : listed) {
            m_pTopLevelWatcher->OnTopLevelLeft(entry.first);
        }
    }
}

void Model::RebuildSlotIndex()
{
    std::unordered_map<const Section*, int> before;
    before.swap(m_mapTopLevel);
    m_nEmptySlots = 0;
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        IndexSlot(m_arrSections.GetAt(i), i);
    }
    if (!m_pTopLevelWatcher) {
        return;
    }
    for (const auto& entry : before) {
        if (!m_mapTopLevel.contains(entry.first)) {
            m_pTopLevelWatcher->OnTopLevelLeft(entry.first);
        }
    }
}

int Model::FindTopLevel(const Section* section) const
{
    const auto found = section ? m_mapTopLevel.find(section) : m_mapTopLevel.end();
    if (found == m_mapTopLevel.end()) {
        return -1;
    }
    const int hint = found->second;
    if (hint >= 0 && hint < m_arrSections.GetSize() && m_arrSections.GetAt(hint) == section) {
        return hint;
    }
    found->second = m_arrSections.Find(section);
    return found->second;
}

bool Model::IsTopLevel(const Section* section) const
{
    return section && m_mapTopLevel.contains(section);
}

} // namespace svgeom
