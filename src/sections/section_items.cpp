/*
 * Handles a section's contents as one sequence, with child sections first and the other items
 * after them. Adding and removing sort by type: sections go to the child array, the rest to the
 * item list. The lookups turn positions in that sequence into objects and back.
 */
#include "svgeom/sections/section.h"

namespace svgeom {

void Section::AddItem(SceneItem* item)
{
    if (!item) {
        return;
    }
    if (auto* section = dynamic_cast<Section*>(item)) {
        AddChild(section, -1);
        return;
    }
    m_arrItems.Add(item);
    item->SetParent(this);
    NotifyModelStructure();
}

void Section::RemoveItem(SceneItem* item)
{
    // A section can also stand in the item list, put there through the array interface. One that
    // is not a child therefore falls through to TakeOutItem.
    if (auto* section = dynamic_cast<Section*>(item); section && IsChild(section)) {
        RemoveChild(section);
        return;
    }
    TakeOutItem(item);
}

bool Section::TakeOutItem(SceneItem* item)
{
    // Only the first match is taken out; a second entry of the same item stays. No Release is
    // called here and the model is not notified.
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (m_arrItems.GetAt(i) == item) {
            m_arrItems.RemoveAt(i);
            // The item keeps no link to a section that may go before it.
            if (item->GetParent() == this) {
                item->SetParent(nullptr);
            }
            return true;
        }
    }
    return false;
}

int Section::FindItem(SceneItem* item, bool deep)
{
    const int used = m_arrChildren.GetValidCount();
    for (int i = 0; i < used; ++i) {
        Section* child = m_arrChildren.GetAt(i);
        if (!child) {
            continue;
        }
        // In a deep search the result is the index of the direct child whose subtree holds the
        // item, not the item's place inside it.
        if (child == item || (deep && child->FindItem(item, true) >= 0)) {
            return i;
        }
    }
    for (int j = 0; j < m_arrItems.GetSize(); ++j) {
        if (m_arrItems.GetAt(j) == item) {
            // With two children in use, the second listed item is found at 2 + 1 = 3.
            return used + j;
        }
    }
    return -1;
}

SceneItem* Section::GetItem(int index)
{
    const int slots = m_arrChildren.GetSize();
    if (index < slots) {
        return GetChild(index);
    }
    const int j = index - slots;
    return j < m_arrItems.GetSize() ? m_arrItems.GetAt(j) : nullptr;
}

int Section::GetItemCount() const
{
    // Empty child slots count too, so a loop over GetItem has to test for null, as Init does.
    return m_arrChildren.GetSize() + m_arrItems.GetSize();
}

void Section::AddItemsToFlat(CPtrArray* array)
{
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        array->Add(m_arrItems.GetAt(i));
    }
    // Own items come before those of the children. The child sections themselves are not added,
    // and no references are taken for the pointers.
    ForEachChild([array](Section* child) { child->AddItemsToFlat(array); });
}

} // namespace svgeom
