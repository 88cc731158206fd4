// Adding sections and items to the model, and moving an object of a tree to the top level.

#include "svgeom/model/model.h"

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/registry/class_registry_info.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Makes the added section current. A caller that must keep the present current section uses the
// overload with the flag.
int Model::AddSection(Section* section, int index)
{
    return AddSection(section, index, true);
}

int Model::AddSection(Section* section, int index, bool makeCurrent)
{
    return AddSectionCore(section, index, makeCurrent, true);
}

// Decides by the root of the tree, not by the section's model pointer alone. A section that still
// points to this model but whose root holds no slot, such as one just detached from its parent,
// counts as not listed and can be added again.
bool Model::IsListed(const Section* section) const
{
    // A section of this model, at the top level or below another, is listed once; one that another
    // model also lists keeps that model and is recognised by its slot here.
    if (section->GetModel() != this) {
        return IsTopLevel(section);
    }
    const Section* root = section;
    while (root->GetParent()) {
        root = root->GetParent();
    }
    return IsTopLevel(root);
}

void Model::AttachSection(Section* section)
{
    section->AttachModel(this);
    section->AddQueryClient(&m_xQueryClient);
}

// The answer depends on how the place was given. With 3 sections and no empty slot, kAppendSection
// answers 3, the size before; an index of 3 or more also appends but answers 4; index 1 inserts
// and answers 2. A null section is replaced by a new one, and a section that is already listed
// answers -1 with nothing changed.
int Model::AddSectionCore(Section* section, int index, bool makeCurrent, bool /*unused*/)
{
    if (!section) {
        section = new Section;
    }
    if (IsListed(section)) {
        return -1;
    }
    // Read before any slot changes, since both the range test and the answer of an append refer to
    // the old size.
    const int sizeBefore = m_arrSections.GetSize();
    section->AttachModel(this);
    int result = sizeBefore;
    if (index == kAppendSection || index >= sizeBefore) {
        // A position past the end appends; an explicit one answers its position + 1.
        const int position = m_arrSections.GetValidCount();
        SlotAppend(section);
        result = index == kAppendSection ? sizeBefore : position + 1;
    } else {
        // A negative index other than kAppendSection is taken as 0, so the section goes to the
        // front and the answer is 1.
        InsertSectionLoading(section, std::max(index, 0));
        result = std::max(index, 0) + 1;
    }
    // Through this client the model hears of the section's destruction: XQueryClient::OnDelete
    // then takes it out of the slots.
    section->AddQueryClient(&m_xQueryClient);
    if (makeCurrent) {
        SetCurSection(section);
    }
    // The new section got its current mark with the others; without one its marks are unknown.
    m_bNoticeKeepsMarks = makeCurrent;
    Notify(eMmcNotifyStructure);
    // The flag covers this single notice. Left on, it would also apply to later notices that come
    // from other changes.
    m_bNoticeKeepsMarks = false;
    return result;
}

// Prefers filling a gap to moving sections. An empty slot at the index is simply taken. Otherwise
// the insertion shifts the later slots and a gap behind absorbs the shift: with A, B, empty, C,
// inserting X at 1 gives A, X, B, empty, C, and removing the empty slot gives A, X, B, C, with C
// at index 3 as before.
void Model::InsertSectionLoading(Section* section, int index)
{
    const int oldSize = m_arrSections.GetSize();
    if (index < oldSize && !m_arrSections.GetAt(index)) {
        SlotSet(index, section);
        return;
    }
    SlotInsert(index, section);
    if (index >= oldSize || m_nEmptySlots == 0) {
        return;
    }
    // An empty slot after the new one closes the gap that the insertion opened.
    int upper = oldSize;
    for (int i = index + 1; i <= upper && i < m_arrSections.GetSize();) {
        if (!m_arrSections.GetAt(i)) {
            SlotRemove(i);
            --upper;
        }
        ++i;
    }
}

// A section that the model lists already is not initialised again and the answer is -1, yet it
// still becomes the current section.
int Model::AddSectionEx(Section* section)
{
    if (!section) {
        return -1;
    }
    const int result = AddSection(section, kAppendSection);
    if (result >= 0) {
        section->InitEx(true);
    }
    SetCurSection(section);
    return result;
}

bool Model::AddSectionEx(Section* section, Section* parent, bool init)
{
    if (!section) {
        return false;
    }
    // Without a parent the section goes to the top level, where `init` has no effect: the overload
    // called here runs InitEx on each section it adds. That path also changes the current section,
    // while adding below a parent leaves it alone.
    if (!parent) {
        return AddSectionEx(section) >= 0;
    }
    // A section that the model lists already would be held by two owners and released twice.
    if (IsListed(section) || !parent->AddChild(section, kAppendSection)) {
        return false;
    }
    section->AddQueryClient(&m_xQueryClient);
    if (init) {
        section->InitEx(true);
    }
    Notify(eMmcNotifyStructure);
    return true;
}

// With no current section, `toCurrent` has nothing to point to and the section lands at the top
// level.
bool Model::AddSectionEx(Section* section, bool toCurrent, bool init)
{
    return AddSectionEx(section, toCurrent ? m_pCurSect : nullptr, init);
}

// Both models list the same section objects afterwards. The sections are not attached to this
// model, so IsListed finds them by slot, and the sharing flag on both sides makes
// AreCurrentMarksClean answer false, because either model may change a section unseen by the
// other.
bool Model::AddSections(Model& other, bool addRef)
{
    if (&other == this || other.m_arrSections.GetValidCount() == 0) {
        return false;
    }
    const int first = m_arrSections.GetValidCount();
    m_bSharesSections = true;
    other.m_bSharesSections = true;
    m_arrSections.Append(other.m_arrSections);
    // Append wrote to the array directly, past the slot functions, so the index of slots has to be
    // built anew before anything looks a section up.
    RebuildSlotIndex();
    for (int i = first; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* section = m_arrSections.GetAt(i)) {
            section->AddQueryClient(&m_xQueryClient);
            if (addRef) {
                section->AddRef();
            }
        }
    }
    // UpdateState empties the plane list before it collects again, so the planes of the other
    // model must be merged after it. ListClipPlane then skips those that the collection has
    // already found.
    m_bStateValid = false;
    UpdateState();
    for (POSITION p = other.GetSharedClipPlanes().GetHeadPosition(); p;) {
        ListClipPlane(other.m_listSharedClipPlanes.GetNext(p));
    }
    Notify(eMmcNotifyStructure);
    return true;
}

// Answers what AddSection answers, or -1 when the class is null, cannot be created or does not
// make a section. An object of a foreign class is deleted here.
int Model::NewSection(const CRuntimeClass* cls, int index)
{
    if (!cls) {
        return -1;
    }
    CObject* object = cls->CreateObject();
    auto* section = object && object->IsKindOf(Section::GetThisClass()) ? static_cast<Section*>(object) : nullptr;
    if (!section) {
        delete object;
        return -1;
    }
    const int result = AddSection(section, index);
    section->InitDefaultGeometry();
    section->InitEx(true);
    SetCurSection(section);
    return result;
}

Section* Model::NewSection(SectInfoEx* info)
{
    if (!info) {
        return nullptr;
    }
    const CRuntimeClass* cls = SectionClassByUserName(info->GetClassName());
    CObject* object = cls ? cls->CreateObject() : nullptr;
    if (!object || !object->IsKindOf(Section::GetThisClass())) {
        delete object;
        return nullptr;
    }
    auto* section = static_cast<Section*>(object);
    // The geometry is set from `info` before the section is listed, so the structural notice of
    // AddSection goes out for a section that already has it.
    section->InitGeometry(info);
    AddSection(section, kAppendSection);
    section->InitEx(true);
    SetCurSection(section);
    return section;
}

const CRuntimeClass* Model::SectionClassByUserName(const CString& name)
{
    CPtrArray related;
    theClassRegistry.SelectRelatedClasses(Section::GetThisClass(), related);
    for (int i = 0; i < related.GetSize(); ++i) {
        const auto* info = static_cast<const ClassInfo*>(static_cast<CObject*>(related.GetAt(i)));
        // The user name decides, letter case included.
        if (info && info->GetUserName() == name && info->GetRTClass() &&
            info->GetRTClass()->IsDerivedFrom(Section::GetThisClass())) {
            return info->GetRTClass();
        }
    }
    return nullptr;
}

// Fills or replaces an existing slot and never grows the array: an index equal to the size throws.
// A null section empties the slot. Setting a section into the slot it already holds is allowed.
void Model::SetSection(int index, Section* section)
{
    if (index < 0 || index >= m_arrSections.GetSize()) {
        throw std::invalid_argument("Model::SetSection: index outside the array");
    }
    // A section listed in another slot or below a section would be held twice.
    if (section && IsListed(section) && FindTopLevel(section) != index) {
        return;
    }
    SlotSet(index, section);
    if (section) {
        section->AddQueryClient(&m_xQueryClient);
    }
    Notify(eMmcNotifyStructure);
}

void Model::Add(SceneItem* item)
{
    if (!item) {
        return;
    }
    if (item->IsKindOf(Section::GetThisClass())) {
        AddSectionEx(static_cast<Section*>(item));
    } else {
        AddItem(item, true);
    }
}

// Each item is listed once: a second call with the same item answers its present index and sends
// no notice. A null item answers 0 and changes nothing.
int Model::AddItem(SceneItem* item, bool notify)
{
    if (!item) {
        return 0;
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (m_arrItems.GetAt(i) == item) {
            return i;
        }
    }
    item->AttachModel(this);
    const int index = m_arrItems.Add(item);
    if (notify) {
        Notify(eMmcNotifyStructure);
    }
    return index;
}

SceneItem* Model::AddNewItem(EObjectType type)
{
    SceneItem* item = Section::CreateItem(type);
    // Add ignores null, so if CreateItem makes nothing the model stays as it is and the caller
    // receives null. A section becomes current on the way.
    Add(item);
    return item;
}

void Model::Detach(SceneItem* item)
{
    if (!item || !item->GetParent()) {
        return;
    }
    // The subtree stays in the model, so the current sections within it stay current.
    Section* const current = m_pCurSect;
    Section* const persistent = m_pCurSectPersistent;
    // Both current pointers are saved above because they are put back once the object has its new
    // place.
    item->Detach();
    if (item->IsKindOf(Section::GetThisClass())) {
        auto* section = static_cast<Section*>(item);
        // Uses the slot functions instead of AddSection, which would make the moved section
        // current. SetCurSection afterwards renews the marks, since the object now stands in a
        // tree of its own.
        SlotAppend(section);
        AttachSection(section);
        m_pCurSectPersistent = persistent;
        SetCurSection(current);
        return;
    }
    AddItem(item, true);
}

// Moves the current section to the top level and keeps it current. Once detached it is its own
// root without a slot, so IsListed lets AddSection accept it. The persistent section is put back
// last.
void Model::DetachCurSection()
{
    Section* const section = m_pCurSect;
    if (!section || !section->GetParent()) {
        return;
    }
    Section* const persistent = m_pCurSectPersistent;
    section->Detach();
    AddSection(section, kAppendSection);
    m_pCurSectPersistent = persistent;
}

} // namespace svgeom
