// Replacing and reordering sections, joining the current section to another, moving an object under
// the current section, splitting it and cutting it by a command.

#include "svgeom/model/model.h"

#include "svgeom/core/command_base.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/model/items/sticky_interface.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The class name of lofted sections, which alone split and judge command 7.
constexpr const char* kLoftedClassName = "C3DSection";

bool IsLofted(const Section* section)
{
    const CRuntimeClass* lofted = CRuntimeClass::FromName(kLoftedClassName);
    return section && lofted && section->IsKindOf(lofted);
}

/// Sticks `sticky` onto `target`; false when the target offers no section interface or the
/// sticky object refuses.
bool StickOnto(ISticky_SV& sticky, Section& target)
{
    ComPtr<ISectionStd> section = Query<ISectionStd>(&target);
    if (!section) {
        sticky.Attach(nullptr);
        return false;
    }
    return sticky.Attach(section.Get()) == status::kOk;
}

} // namespace

int Model::ReplaceSection(Section* old, Section* replacement, bool makeCurrent)
{
    if (old == replacement) {
        return 0;
    }
    // A replacement that this model lists already, in the old section's tree or elsewhere, would
    // go with the old section or be listed twice: it is refused before anything changes.
    if (replacement && IsListed(replacement)) {
        return -1;
    }
    // Without empty slots a top-level section is replaced in its slot: the same result as taking
    // it out and inserting the replacement there, without moving the sections behind it.
    const int index = m_nEmptySlots == 0 && replacement ? FindTopLevel(old) : -1;
    if (index >= 0) {
        return ReplaceInSlot(index, replacement, makeCurrent);
    }
    const int place = DeleteSection(old, false, true, false);
    if (place < 0) {
        return -1;
    }
    const int at = place >= m_arrSections.GetValidCount() ? kAppendSection : place;
    return AddSection(replacement, at, makeCurrent);
}

int Model::ReplaceInSlot(int index, Section* replacement, bool makeCurrent)
{
    // Only the slot's tree changes: the current marks of the others stay as they were.
    const bool marksClean = AreCurrentMarksClean();
    Section* old = m_arrSections.GetAt(index);
    const bool last = index == m_arrSections.GetValidCount() - 1;
    const bool wasCurrent = IsCurrentWithin(old);
    old->SetSelected(false);
    old->RemoveQueryClient(&m_xQueryClient);
    SlotSet(index, nullptr);
    ForgetSection(old);
    if (wasCurrent) {
        MarkCurrent(nullptr, marksClean);
    }
    NotifyRemoved(old);
    old->Release();

    replacement->AttachModel(this);
    SlotSet(index, replacement);
    replacement->AddQueryClient(&m_xQueryClient);
    if (makeCurrent) {
        MarkCurrent(replacement, marksClean);
    }
    // Marked just now: the notice leaves the marks known.
    m_bNoticeKeepsMarks = makeCurrent;
    Notify(eMmcNotifyStructure);
    m_bNoticeKeepsMarks = false;
    // An append after the removal answers the size before it; an insertion its position + 1.
    return last ? index : index + 1;
}

bool Model::SwapSections(int index)
{
    if (index < 0 || index + 1 >= m_arrSections.GetValidCount()) {
        return false;
    }
    SlotSwap(index);
    return true;
}

void Model::JoinCurSection(Section* target, bool targetBecomesCurrent)
{
    Section* current = m_pCurSect;
    if (!current || !target || current == target || current->GetParent()) {
        return;
    }
    if (ComPtr<ISticky_SV> sticky = Query<ISticky_SV>(current)) {
        if (!StickOnto(*sticky.Get(), *target)) {
            return;
        }
    } else {
        if (!target->AddChild(current, kAppendSection)) {
            return;
        }
        RemoveCurSect(false);
    }
    SetCurSection(targetBecomesCurrent ? target : current);
    SetPersistModifiedFlag(true);
}

bool Model::CanJoinToCur(SceneItem* item) const
{
    if (!item->IsKindOf(Section::GetThisClass())) {
        return true;
    }
    // The tests that the current section's AddChild makes, put before anything changes.
    auto* section = static_cast<Section*>(item);
    return !section->IsDescendant(m_pCurSect) && m_pCurSect->FindChild(section) < 0;
}

void Model::JoinToCur(SceneItem* item, bool keep)
{
    Section* current = m_pCurSect;
    if (!current || !item || item == current || item->GetParent()) {
        return;
    }
    if (ComPtr<ISticky_SV> sticky = Query<ISticky_SV>(item)) {
        if (!StickOnto(*sticky.Get(), *current)) {
            return;
        }
    } else {
        if (!CanJoinToCur(item)) {
            return;
        }
        // A listed item always leaves the list, whatever `keep` says: its reference goes to the
        // section, which would otherwise release it a second time.
        static_cast<void>(keep);
        UnlistForJoin(item);
        current->AddItem(item);
    }
    SetPersistModifiedFlag(true);
    Notify(eMmcNotifyStructure);
}

void Model::UnlistForJoin(SceneItem* item)
{
    if (const int index = FindItemIndex(item); index >= 0) {
        m_arrItems.RemoveAt(index);
        item->RemoveQueryClient(&m_xQueryClient);
        return;
    }
    if (!item->IsKindOf(Section::GetThisClass())) {
        return;
    }
    if (const int index = FindTopLevel(static_cast<Section*>(item)); index >= 0) {
        static_cast<Section*>(item)->RemoveQueryClient(&m_xQueryClient);
        SlotRemove(index);
        ResetStructureCaches();
    }
}

bool Model::SplitCurSection()
{
    if (!IsLofted(m_pCurSect)) {
        theState.ShowMessage(kIdsWrongObjectType);
        return false;
    }
    Section* part = m_pCurSect->Split();
    if (!part) {
        return false;
    }
    m_pCurSect->InitEx(true);
    AddSection(part, kAppendSection);
    part->InitEx(true);
    m_bModifiedPersist = true;
    return true;
}

bool Model::ExecuteCommand(MMC* command)
{
    Section* current = m_pCurSect;
    if (!command || command->m_eCommand != eMmcCommandCut || !current) {
        return false;
    }
    if (!current->ExecuteCommand(command)) {
        return false;
    }
    current->InitEx(true);
    if (auto* made = reinterpret_cast<Section*>(command->m_nArg)) {
        AddSection(made, kAppendSection);
        made->InitEx(true);
    }
    SetPersistModifiedFlag(true);
    return true;
}

} // namespace svgeom
