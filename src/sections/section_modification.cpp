/*
 * Records changes to a section and sets its flags and visibility. Changes are kept in two ways: a
 * level passed to SceneItem::SetModified, and the flag m_bModifiedPersist. Raising the persistent
 * flag marks this section alone, so queries look down the tree for it, while clearing it runs
 * through the children.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/sections/section.h"

namespace svgeom {

void Section::SetModifiedForPresentation(EModsLevel level, bool deep)
{
    SceneItem::SetModified(level);
    if (!deep) {
        return;
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            // The qualified call runs the SceneItem version even where the item's class overrides
            // it.
            item->SceneItem::SetModified(level);
        }
    }
    ForEachChild([level](Section* child) { child->SetModifiedForPresentation(level, true); });
}

void Section::SetModifiedEx()
{
    SetModifiedPersist(true);
    SetModifiedForPresentation(eModsContent, false);
}

// A change of the section's own frame runs down the subtree and sets the flag directly, which
// leaves m_boxStored as it was. Other records go through SetModifiedPersist, which empties that
// box and stays on this section.
void Section::OnModified(MMC* record)
{
    if (!record) {
        return;
    }
    if (record->m_eAttrSet == eAttrSetFrame && record->m_eModelElem == eModelElemSelf) {
        // The subtree's global positions follow the frame, so it takes the same record.
        m_bModifiedPersist = true;
        SceneItem::SetModified(eModsFrame);
        ForEachChild([record](Section* child) { child->OnModified(record); });
        ClearDynamicProperty(eDynPropBoundingObjects);
    } else {
        SetModifiedPersist(true);
    }
    if (m_pExLayer) {
        m_pExLayer->OnModified(record);
    }
}

void Section::SetFlag(int flag, bool on, bool deep)
{
    SceneItem::SetFlag(flag, on);
    if (deep) {
        ForEachChild([flag, on](Section* child) { child->SetFlag(flag, on, true); });
    }
}

void Section::SetVisible(bool on, bool deep, Section* except, bool keepExcept)
{
    if (this != except) {
        SetVisible(on);
    } else if (keepExcept) {
        // With keepExcept the whole branch under the excepted section stays untouched. Without it
        // only that section's own visibility is kept, and a deep call still reaches its children
        // and items.
        return;
    }
    if (!deep) {
        return;
    }
    ForEachChild([&](Section* child) { child->SetVisible(on, true, except, keepExcept); });
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            item->SetVisible(on);
        }
    }
}

bool Section::IsModifiedPersist() const
{
    if (m_bModifiedPersist) {
        return true;
    }
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        const Section* child = m_arrChildren.GetAt(i);
        if (child && child->IsModifiedPersist()) {
            return true;
        }
    }
    return false;
}

void Section::SetModifiedPersist(bool on)
{
    m_bModifiedPersist = on;
    if (on) {
        m_boxStored.SetEmpty();
        return;
    }
    ForEachChild([](Section* child) { child->SetModifiedPersist(false); });
}

// Unlike IsModifiedPersist, this also asks the section's own items, and it stores a positive
// answer in the flag so that the next call returns at once.
bool Section::UpdateModifiedPersist()
{
    if (m_bModifiedPersist) {
        return true;
    }
    bool modified = false;
    // ForEachChild has no early exit here, so the short circuit spares the remaining children
    // their tree walk once one is modified.
    ForEachChild([&modified](Section* child) { modified = modified || child->IsModifiedPersist(); });
    for (int i = 0; !modified && i < m_arrItems.GetSize(); ++i) {
        const SceneItem* item = m_arrItems.GetAt(i);
        modified = item && item->IsModifiedPersist();
    }
    if (modified) {
        m_bModifiedPersist = true;
    }
    return modified;
}

} // namespace svgeom
