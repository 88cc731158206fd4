// Deleting and removing the model's sections and items. Every removal clears what would still
// point at the object that leaves: the current and the persistent current section, the shared
// clip planes, the cached flat list, and the object's own link to this model.

#include "svgeom/model/model.h"

#include "svgeom/core/mmc.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/lists/section_list.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// Keeps an object alive while a removal still clears links to it.
class HoldReference
{
public:
    // A null item is accepted, so that callers can hold the content of an empty slot without a
    // test.
    explicit HoldReference(SceneItem* item) : m_pItem(item)
    {
        if (m_pItem) {
            m_pItem->AddRef();
        }
    }
    // A copy would release a reference that it never took.
    HoldReference(const HoldReference&) = delete;
    HoldReference& operator=(const HoldReference&) = delete;
    ~HoldReference()
    {
        if (m_pItem) {
            m_pItem->Release();
        }
    }

private:
    SceneItem* m_pItem;
};

} // namespace

// Removals ask this before they unlink anything: ForgetSection clears m_pCurSect, after which the
// answer would be false.
bool Model::IsCurrentWithin(Section* section) const
{
    return m_pCurSect && section && section->IsDescendant(m_pCurSect);
}

// RemoveAll passes null, so clients must expect a record without an object. Going through
// OnInternalNotify also resets the flat list and the extent and stamps the model.
void Model::NotifyRemoved(Section* section)
{
    MMC record;
    record.m_eAttrSet = eAttrSetModelStructure;
    record.m_pObject = section;
    record.m_eModelElem = eModelElemSection;
    record.m_eCommand = eMmcCommandRemove;
    record.m_eElemKind2 = eElemKindFreeCell;
    record.m_nCode = eMmcNotifyStructure;
    OnInternalNotify(&record, eMmcNotifyStructure);
}

// `section` must be non-null and alive, so callers drop the slot's reference only afterwards.
void Model::ForgetSection(Section* section)
{
    if (m_pCurSectPersistent && section->IsDescendant(m_pCurSectPersistent)) {
        m_pCurSectPersistent = nullptr;
    }
    if (IsCurrentWithin(section)) {
        m_pCurSect = nullptr;
    }
    ResetStructureCaches();
    // A merge lists one section in two models. The link is cut only when it leads here, so that
    // the other model keeps its own.
    if (section->GetModel() == this) {
        section->AttachModel(nullptr);
    }
}

// Leaves the current section alone unless it went with the removal. With `setNext` off, or nothing
// to follow, the model ends up without one.
void Model::ChooseCurrentAfterRemoval(bool wasCurrent, bool setNext, Section* next)
{
    if (wasCurrent) {
        SetCurSection(setNext ? next : nullptr);
    }
}

// Returns the number of slots left, the unchanged number for an index out of range, and 0 when the
// slot cannot be removed. For a section referenced only by its slot, `hold` raises the count from
// 1 to 2, Release lowers it to 1, and the end of the function to 0, so the section outlives its
// notification.
int Model::DeleteSection(int index, bool setNext, bool notify, bool removeChildren)
{
    if (index < 0 || index >= m_arrSections.GetSize()) {
        return m_arrSections.GetSize();
    }
    Section* section = m_arrSections.GetAt(index);
    HoldReference hold(section);
    const bool wasCurrent = IsCurrentWithin(section);
    if (section) {
        if (removeChildren) {
            section->RemoveChildren(true);
        }
        section->SetSelected(false);
        section->RemoveQueryClient(&m_xQueryClient);
    }
    try {
        SlotRemove(index);
    } catch (const Exception&) {
        // No Release on this path: the slot's reference is dropped only once the slot has gone.
        return 0;
    }
    if (section) {
        ForgetSection(section);
    }
    // Evaluated after the slot has gone, so this is the first of the remaining sections.
    ChooseCurrentAfterRemoval(wasCurrent, setNext, GetSection(0));
    m_bStateValid = false;
    m_boxDims.SetModified(true);
    if (section) {
        if (notify) {
            NotifyRemoved(section);
        }
        section->Release();
    }
    return m_arrSections.GetSize();
}

// The result depends on where the section was: its former slot for a top-level section, the number
// of top-level slots for a nested one, −1 when it is null or not in this model.
int Model::DeleteSection(Section* section, bool setNext, bool notify, bool removeChildren)
{
    if (!section) {
        return -1;
    }
    const int index = FindTopLevel(section);
    if (index >= 0) {
        DeleteSection(index, setNext, notify, removeChildren);
        return index;
    }
    // A section that none of this model's trees holds is not this model's to release.
    if (!section->GetParent() || FindSection(section, true) < 0) {
        return -1;
    }
    HoldReference hold(section);
    const bool wasCurrent = IsCurrentWithin(section);
    if (removeChildren) {
        section->RemoveChildren(true);
    }
    // Called with false where RemoveSection passes its `release`: the reference is dropped by the
    // Release at the end, after clients have been told.
    Section* next = section->Delete(false);
    ForgetSection(section);
    ChooseCurrentAfterRemoval(wasCurrent, setNext, next);
    if (notify) {
        NotifyRemoved(section);
    }
    section->Release();
    return m_arrSections.GetSize();
}

void Model::DeleteSections(SectionList& list)
{
    if (list.IsEmpty()) {
        return;
    }
    SectionList reduced(this);
    list.Reduce(reduced);
    // Cleared once up front, so the deletions below, which ask for no successor, need not deal
    // with a marked current section one by one.
    if (m_pCurSect && list.IsTopMarked(m_pCurSect)) {
        SetCurSection(nullptr);
    }
    for (POSITION p = reduced.GetHeadPosition(); p;) {
        // GetNext moves `p` on before the deletion starts, so the loop does not depend on the
        // deleted section.
        DeleteSection(reduced.GetNext(p), false, true, false);
    }
}

void Model::Delete(TWPtrListBase<SceneItem>* list)
{
    if (!list) {
        return;
    }
    SectionList sections(this);
    TWPtrListBase<SceneItem> others;
    sections.Split(*list, &others);
    // Items go before sections, because DeleteItemCore finds a nested item through its parent's
    // place in the model. With the parent deleted first, the item would be passed over.
    DeleteNonGeom(others);
    DeleteSections(sections);
}

void Model::DeleteNonGeom(TWPtrListBase<SceneItem>& list)
{
    for (POSITION p = list.GetHeadPosition(); p;) {
        DeleteItemCore(list.GetNext(p), true);
    }
}

// A deleted section that held the current one hands that role to a successor, unlike in
// DeleteSections.
void Model::DeleteItem(SceneItem* item, bool removeChildren)
{
    if (!item) {
        return;
    }
    if (item->IsKindOf(Section::GetThisClass())) {
        DeleteSection(static_cast<Section*>(item), true, true, removeChildren);
        return;
    }
    DeleteItemCore(item, true);
}

int Model::FindItemIndex(const SceneItem* item) const
{
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (m_arrItems.GetAt(i) == item) {
            return i;
        }
    }
    return -1;
}

int Model::FindViewPointIndex(const SceneItem* item) const
{
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        if (m_arrViewPoints.GetAt(i) == item) {
            return i;
        }
    }
    return -1;
}

// Looks in three places in turn: the item list, the view points, and the sections' trees. The
// first match ends the search, and an item found in none of them is left as it is. Deleting a view
// point sends no notice, even with `notify` set.
void Model::DeleteItemCore(SceneItem* item, bool notify)
{
    if (!item) {
        return;
    }
    if (const int index = FindItemIndex(item); index >= 0) {
        // Out of the list before DeleteItem, which may end the item's life, so that the list holds
        // no pointer to it.
        m_arrItems.RemoveAt(index);
        item->RemoveQueryClient(&m_xQueryClient);
        ForgetModelOf(item);
        item->DeleteItem();
        if (notify) {
            Notify(eMmcNotifyStructure);
        }
        return;
    }
    if (const int index = FindViewPointIndex(item); index >= 0) {
        m_arrViewPoints.RemoveAt(index);
        ForgetModelOf(item);
        item->DeleteItem();
        return;
    }
    // An item that one of this model's sections holds leaves it; the host's own objects stay.
    Section* parent = item->GetParent();
    if (!parent || FindSection(parent, true) < 0) {
        return;
    }
    item->DeleteItem();
    if (notify) {
        Notify(eMmcNotifyStructure);
    }
}

// Unlike DeleteSection, this leaves the section's children and selection alone. For a top-level
// section with `release` off, the slot's reference passes to the caller, who must release it in
// time. A nested section is unlinked by its own Delete, and no removal notice is sent from here.
void Model::RemoveSection(Section* section, bool release, bool setNext)
{
    if (m_arrSections.GetValidCount() == 0 || !section) {
        return;
    }
    HoldReference hold(section);
    const bool wasCurrent = IsCurrentWithin(section);
    const int index = FindTopLevel(section);
    if (index < 0) {
        Section* next = section->Delete(release);
        ForgetSection(section);
        ChooseCurrentAfterRemoval(wasCurrent, setNext, next);
        return;
    }
    section->RemoveQueryClient(&m_xQueryClient);
    SlotRemove(index);
    if (section->GetParent()) {
        // Joined under another section: it stays in the model with its parent and model.
        ResetStructureCaches();
    } else {
        ForgetSection(section);
    }
    ChooseCurrentAfterRemoval(wasCurrent, setNext, GetSection(0));
    NotifyRemoved(section);
    if (release) {
        section->Release();
    }
    m_bStateValid = false;
}

// For a section that has a top-level slot: the index found goes straight to SlotRemove. There is
// no HoldReference, since its destructor would release an object already being destroyed. Clients
// get the pointer during destruction and should use it only to recognise the section.
void Model::UnlistDyingSection(Section* section)
{
    // The section is being destroyed: no reference may be taken or dropped any more.
    const bool wasCurrent = IsCurrentWithin(section);
    SlotRemove(FindTopLevel(section));
    ForgetSection(section);
    ChooseCurrentAfterRemoval(wasCurrent, true, GetSection(0));
    NotifyRemoved(section);
}

// Neither notifies nor stamps. A structure notice resets only the flat list and the extent, so the
// shared clip planes and the state depend on this call.
void Model::ResetStructureCaches()
{
    m_listSharedClipPlanes.RemoveAll();
    m_bStateValid = false;
    ResetDynamicProperty(eDynPropFlatSections);
    m_boxDims.SetModified(true);
}

void Model::RemoveCurSect(bool release)
{
    if (m_arrSections.GetValidCount() > 0) {
        RemoveSection(m_pCurSect, release, true);
    }
}

// The array must not be empty. The slot's reference passes to the caller, and null means that the
// slot was empty. Taking from the end moves no other section.
Section* Model::TakeLastSection()
{
    const int last = m_arrSections.GetSize() - 1;
    Section* section = m_arrSections.GetAt(last);
    SlotRemove(last);
    return section;
}

void Model::RemoveSections()
{
    // Each section leaves the array before it is let go, so that a client that calls back meets a
    // consistent model. Only this model's reference goes: another model or the host may still hold
    // the section with its children.
    m_pCurSect = nullptr;
    m_pCurSectPersistent = nullptr;
    while (m_arrSections.GetSize() > 0) {
        Section* section = TakeLastSection();
        if (!section) {
            continue;
        }
        section->RemoveQueryClient(&m_xQueryClient);
        if (section->GetModel() == this) {
            section->AttachModel(nullptr);
        }
        section->Release();
    }
    ResetStructureCaches();
    UpdateState();
    Notify(eMmcNotifyStructure);
}

// Tests top-level sections only. Going backwards keeps the indexes still to be visited valid after
// a removal.
void Model::RemoveSections(const CRuntimeClass* cls)
{
    if (!cls) {
        return;
    }
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->IsKindOf(cls)) {
            section->RemoveQueryClient(&m_xQueryClient);
            SlotRemove(i);
            ForgetSection(section);
            // The slot's reference goes with the slot: the caller is handed none of them.
            section->Release();
        }
    }
    // The current section is cleared even when no section matched.
    SetCurSection(nullptr);
    Notify(eMmcNotifyStructure);
    m_bStateValid = false;
}

// Each section answers through `ctx`: a result of 1 asks for its removal. m_nParam is cleared here
// and read at the end, so that the calls on children can report a removal through it.
void Model::RemoveSections2(ObjectContext& ctx)
{
    constexpr LONG_PTR kAnswerRemove = 1;
    ctx.m_nParam = 0;
    bool removed = false;
    for (int i = m_arrSections.GetValidCount() - 1; i >= 0; --i) {
        Section* section = m_arrSections.GetAt(i);
        if (!section) {
            continue;
        }
        ctx.m_nResult = 0;
        if (ctx.m_bRecurse) {
            section->RemoveChildren(ctx);
        }
        // Cleared again after the children. Otherwise a child's answer of 1 would remain, and a
        // parent that gives no answer would be removed too.
        ctx.m_nResult = 0;
        section->GetContext(ctx);
        if (ctx.m_nResult == kAnswerRemove) {
            RemoveSection(section, true, false);
            removed = true;
        }
    }
    if (removed || ctx.m_nParam == kAnswerRemove) {
        // Comes on top of the notices from RemoveSection: two top-level sections removed give two
        // of those and this one.
        Notify(eMmcNotifyStructure);
        ResetStructureCaches();
    }
}

void Model::RemoveAll()
{
    // The extra layer is told while the model still has its sections and items.
    if (m_pExLayer) {
        QC record(&DMID_GEOMEX);
        record.m_eKind = eQcRemoveAll;
        record.m_eObjectType = QC::eQcObjModel;
        record.m_pObject = this;
        m_pExLayer->Execute(record);
    }
    m_pCurSect = nullptr;
    m_pCurSectPersistent = nullptr;
    while (m_arrSections.GetSize() > 0) {
        if (Section* section = TakeLastSection()) {
            if (section->GetModel() == this) {
                section->AttachModel(nullptr);
            }
            section->Release(&m_xQueryClient);
        }
    }
    ReleaseItemsAndViewPoints();
    FreeRawUserData();
    ResetStructureCaches();
    theState.Reset();
    NotifyRemoved(nullptr);
}

// Drops no references: those of the slots pass to the caller. Nothing is returned, so the caller
// must have collected the pointers before the call.
void Model::DetachSections()
{
    m_pCurSect = nullptr;
    m_pCurSectPersistent = nullptr;
    while (m_arrSections.GetSize() > 0) {
        if (Section* section = TakeLastSection()) {
            section->RemoveQueryClient(&m_xQueryClient);
            if (section->GetModel() == this) {
                section->AttachModel(nullptr);
            }
        }
    }
    ResetStructureCaches();
    Notify(eMmcNotifyStructure);
}

} // namespace svgeom
