// The top-level slots of the model. Every change of the section array goes through these
// members, which keep an index of the sections listed and of the empty slots, so that membership
// tests and in-place replacement do not walk the array.

#include "svgeom/model/model.h"

#include "svgeom/sections/section.h"

namespace svgeom {

void Model::IndexSlot(const Section* section, int delta)
{
    if (!section) {
        m_nEmptySlots += delta;
    } else if (delta > 0) {
        m_setTopLevel.insert(section);
    } else {
        m_setTopLevel.erase(section);
    }
}

void Model::SlotAppend(Section* section)
{
    const int at = m_arrSections.GetValidCount();
    if (at < m_arrSections.GetSize()) {
        IndexSlot(m_arrSections.GetAt(at), -1);
    }
    m_arrSections.Add(section);
    IndexSlot(section, +1);
}

void Model::SlotInsert(int index, Section* section)
{
    const int oldSize = m_arrSections.GetSize();
    m_arrSections.InsertAt(index, section, 1);
    // Inserting past the end leaves empty slots before the new one.
    if (index > oldSize) {
        m_nEmptySlots += index - oldSize;
    }
    IndexSlot(section, +1);
}

void Model::SlotSet(int index, Section* section)
{
    IndexSlot(m_arrSections.GetAt(index), -1);
    m_arrSections.SetAt(index, section);
    IndexSlot(section, +1);
}

void Model::SlotRemove(int index)
{
    IndexSlot(m_arrSections.GetAt(index), -1);
    m_arrSections.RemoveAt(index, 1);
}

void Model::SlotClear()
{
    m_arrSections.RemoveAll();
    m_setTopLevel.clear();
    m_nEmptySlots = 0;
}

void Model::RebuildSlotIndex()
{
    m_setTopLevel.clear();
    m_nEmptySlots = 0;
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        IndexSlot(m_arrSections.GetAt(i), +1);
    }
}

int Model::FindTopLevel(const Section* section) const
{
    return IsTopLevel(section) ? m_arrSections.Find(section) : -1;
}

bool Model::IsTopLevel(const Section* section) const
{
    return section && m_setTopLevel.contains(section);
}

} // namespace svgeom
