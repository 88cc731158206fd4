/*
 * Keeps a section's children and walks the tree they form. The array gives the children their
 * order, and a set beside it holds the same pointers, so the two must change together. Adding a
 * child links its parent and then the model, if there is one; removing it frees the slot first and
 * then cuts those links. Most searches recurse through the child slots, while the instance search
 * and the conditional removal send an ObjectContext round and read the answer from its result
 * fields.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/section.h"

#include <algorithm>

namespace svgeom {

// ---- The children array ---------------------------------------------------------------------------

void Section::AppendChildSlot(Section* child)
{
    m_arrChildren.Add(child);
    m_childSet.insert(child);
}

void Section::InsertChildSlot(int index, Section* child)
{
    m_arrChildren.InsertAt(index, child, 1);
    m_childSet.insert(child);
}

void Section::RemoveChildSlot(int index)
{
    // The child is read and erased from the set first, because after RemoveAt the index names a
    // different entry or none.
    m_childSet.erase(m_arrChildren.GetAt(index));
    m_arrChildren.RemoveAt(index, 1);
}

void Section::RemoveAllChildSlots()
{
    m_arrChildren.RemoveAll();
    m_childSet.clear();
}

// Fills the slot at `index` in place if it exists and is empty, so children that arrive out of
// order land where they belong. Otherwise the child is inserted, with an index past the end cut
// back to the size.
void Section::InsertChildLoading(Section* child, int index)
{
    const int size = m_arrChildren.GetSize();
    if (index < size && !m_arrChildren.GetAt(index)) {
        m_arrChildren.SetAt(index, child);
        m_childSet.insert(child);
        return;
    }
    InsertChildSlot(std::min(index, size), child);
    // Drops the empty slots behind the new child, going backwards so that a removal doesn't shift
    // slots still to be visited. Inserting X at 1 into [A, B, null] gives [A, X, B, null] and then
    // [A, X, B].
    for (int i = m_arrChildren.GetSize() - 1; i > index; --i) {
        if (!m_arrChildren.GetAt(i)) {
            m_arrChildren.RemoveAt(i, 1);
        }
    }
}

// ---- Adding and removing ------------------------------------------------------------------------------

bool Section::AddChild(Section* child, int index)
{
    // IsDescendantOf climbs from this section to the root, so it refuses a child that is one of
    // our own ancestors. Without it the tree could close into a loop and the recursive walks would
    // never end.
    if (!child || child == this || IsChild(child) || IsDescendantOf(child)) {
        return false;
    }
    if (index < 0) {
        AppendChildSlot(child);
    } else {
        InsertChildLoading(child, index);
    }
    child->SetParent(this);
    if (m_pModel) {
        child->AttachModel(m_pModel);
        NotifyModelStructure();
    }
    return true;
}

// Returns the slot the child had, or -1 if it is no child. The slot's reference is not released
// here; that is left to the caller, as in Delete and in the conditional RemoveChildren.
int Section::RemoveChild(Section* child)
{
    if (!IsChild(child)) {
        return -1;
    }
    const int index = FindChild(child);
    if (index >= 0) {
        RemoveChildSlot(index);
    }
    // A child that another section has taken over stays in its tree; one that leaves every tree
    // keeps no link to this section or to the model, which either may outlive.
    if (child->GetParent() == this) {
        LetGoOfChild(child);
    }
    return index;
}

void Section::LetGoOfChild(Section* child)
{
    if (Model* model = GetSceneModel()) {
        model->ForgetSection(child);
    }
    // The base setter is called by name to bypass Section::SetParent, which would also send a
    // model structure notice.
    child->SceneItem::SetParent(nullptr);
}

void Section::RemoveChildren(bool deep)
{
    for (int i = m_arrChildren.GetSize() - 1; i >= 0; --i) {
        Section* child = m_arrChildren.GetAt(i);
        if (!child) {
            continue;
        }
        // The subtree is emptied while the child is still held, since the Release at the end of
        // this loop may destroy it.
        if (deep) {
            child->RemoveChildren(true);
        }
        child->RemoveQueryClient(&m_xQueryClient);
        if (child->GetParent() == this) {
            LetGoOfChild(child);
        }
        child->Release();
    }
    RemoveAllChildSlots();
}

void Section::RemoveChildren(ObjectContext& context)
{
    if (!context.m_bRecurse) {
        return;
    }
    for (int i = m_arrChildren.GetSize() - 1; i >= 0; --i) {
        Section* child = m_arrChildren.GetAt(i);
        if (!child) {
            continue;
        }
        // Reset for each child, or a 1 left by one sibling would remove the next as well.
        context.m_nResult = 0;
        child->GetContext(context);
        if (context.m_nResult == 1) {
            // The slot's reference goes with the slot: nobody else was handed it.
            RemoveChild(child);
            child->RemoveQueryClient(&m_xQueryClient);
            child->Release();
            // Tells the caller that at least one child was removed.
            context.m_nParam = 1;
        }
    }
}

void Section::RemoveQueryClient(IQueryClient* client)
{
    SceneItem::RemoveQueryClient(client);
    ForEachChild([&](Section* child) { child->RemoveQueryClient(client); });
}

void Section::Detach(SceneItem* item)
{
    if (auto* section = dynamic_cast<Section*>(item); section && IsChild(section)) {
        RemoveChild(section);
        return;
    }
    if (TakeOutItem(item)) {
        NotifyModelStructure();
    }
}

void Section::Detach()
{
    if (m_pParent) {
        // The parent clears the link itself if it still lists this section. The assignment after
        // it covers a parent that no longer does.
        m_pParent->Detach(this);
        m_pParent = nullptr;
    }
}

// Returns the section to go to next: the one now at the freed index, or the parent if no child is
// left. GetChild wraps, so deleting the last of three children asks for index 2 of 2 and gets 2 %
// 2 = 0, the first.
Section* Section::Delete(bool release)
{
    Section* const parent = m_pParent;
    Section* result = parent;
    if (parent) {
        const int index = parent->RemoveChild(this);
        if (index >= 0) {
            if (Section* next = parent->GetChild(index)) {
                result = next;
            }
        }
        // The section no longer hangs in that tree; its parent link goes with it.
        SceneItem::SetParent(nullptr);
    } else if (DeleteFromModel()) {
        return nullptr;
    }
    if (release) {
        Release();
    }
    return result;
}

// ---- Walks and queries ----------------------------------------------------------------------------

int Section::FindChild(const Section* child) const
{
    return IsChild(child) ? m_arrChildren.Find(child) : -1;
}

Section* Section::GetChild(int index) const
{
    const int count = m_arrChildren.GetSize();
    // Must come before the modulo, which would divide by zero on an empty array. Indices past the
    // end wrap: with three children, 4 gives child 1.
    if (count == 0) {
        return nullptr;
    }
    // A negative index stays negative, which the array refuses with its invalid-argument exception.
    return m_arrChildren.GetAt(index % count);
}

// Counts slots, empty ones included, and leaves out this section itself, whereas ListSections
// counts it.
int Section::GetChildCount(bool deep) const
{
    int count = m_arrChildren.GetSize();
    if (deep) {
        ForEachChild([&](const Section* child) { count += child->GetChildCount(true); });
    }
    return count;
}

// Tests this section before its children and goes depth first, so among sections of the same name
// the first in that order wins.
Section* Section::FindSection(const CString& name)
{
    if (m_strName == name) {
        return this;
    }
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        Section* child = m_arrChildren.GetAt(i);
        if (Section* found = child ? child->FindSection(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

// Looks in this tree for the counterpart of `other`, first by its hash, unless that is 0, and then
// by the token starting with "0x" in its name.
Section* Section::FindChildInstance(Section* other)
{
    if (!other) {
        return nullptr;
    }
    ObjectContext query(ObjectContext::eParamFindSectionById, /*recurse=*/true);
    query.m_nParam = static_cast<LONG_PTR>(other->GetHash());
    if (other->GetHash() != 0) {
        GetContext(query);
        if (query.m_nResult) {
            return reinterpret_cast<Section*>(query.m_nResult);
        }
    }
    static constexpr std::size_t kMinTokenLength = 8;
    const CString& name = other->GetNameString();
    const std::size_t start = name.find("0x");
    if (start == CString::npos) {
        return nullptr;
    }
    const std::size_t end = name.find(' ', start);
    // The token runs to the next space or to the end of the name. "Part 0x1A2B3C4D left" gives
    // "0x1A2B3C4D", whose ten characters pass the length test; "0x12" is too short to search by.
    const CString token = name.substr(start, end == CString::npos ? CString::npos : end - start);
    if (token.size() < kMinTokenLength) {
        return nullptr;
    }
    query.Construct();
    query.m_eParam = ObjectContext::eParamFindSectionByName;
    // The query holds a bare pointer into `token`, so `token` must stay alive and unchanged until
    // GetContext returns.
    query.m_nParam = reinterpret_cast<LONG_PTR>(token.c_str());
    GetContext(query);
    return reinterpret_cast<Section*>(query.m_nResult);
}

int Section::ListSections(SectionList& list, bool own)
{
    // Without `own` the listing restarts at the family head and covers the whole tree. The
    // recursion passes true, as a child that climbed back to the head would never finish.
    if (!own) {
        return GetFamilyHead()->ListSections(list, true);
    }
    list.AddTail(this);
    int count = 1;
    ForEachChild([&](Section* child) { count += child->ListSections(list, true); });
    return count;
}

void Section::AddToFlat(CPtrArray* array)
{
    array->Add(this);
    ForEachChild([&](Section* child) { child->AddToFlat(array); });
}

void Section::SetParent(Section* parent)
{
    if (parent == m_pParent) {
        return;
    }
    SceneItem::SetParent(parent);
    NotifyModelStructure();
}

bool Section::IsDescendant(const Section* section) const
{
    if (!section) {
        return false;
    }
    if (section == this) {
        return true;
    }
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        const Section* child = m_arrChildren.GetAt(i);
        if (child && child->IsDescendant(section)) {
            return true;
        }
    }
    return false;
}

// Climbs the parent links, while IsDescendant searches downwards through the slots. Both count a
// section as its own descendant.
bool Section::IsDescendantOf(const Section* section) const
{
    for (const Section* s = this; s; s = s->m_pParent) {
        if (s == section) {
            return true;
        }
    }
    return false;
}

Section* Section::GetFamilyHead()
{
    Section* head = this;
    while (head->m_pParent) {
        head = head->m_pParent;
    }
    return head;
}

// Collects slot indices from this section up to the root and then reverses them. A section in slot
// 2 of the model's root 1 collects 2, 1 and returns 1, 2. On false, `path` may hold the part
// gathered so far.
bool Section::GetTreeIndexList(CArray<int>& path)
{
    path.clear();
    for (Section* s = this;;) {
        int index = -1;
        if (Section* parent = s->m_pParent) {
            index = parent->FindChild(s);
        } else if (s->m_pModel) {
            index = s->IndexInModel();
        } else {
            return false;
        }
        if (index < 0) {
            return false;
        }
        path.push_back(index);
        if (!s->m_pParent) {
            break;
        }
        s = s->m_pParent;
    }
    std::reverse(path.begin(), path.end());
    return true;
}

bool Section::SwapSections(int index)
{
    // The last child has no right neighbour to swap with, so of three children only 0 and 1 are
    // accepted. An empty array fails too, since its limit is -1.
    if (index < 0 || index >= m_arrChildren.GetSize() - 1) {
        return false;
    }
    Section* first = m_arrChildren.GetAt(index);
    m_arrChildren.SetAtGrow(index, m_arrChildren.GetAt(index + 1));
    m_arrChildren.SetAtGrow(index + 1, first);
    return true;
}

void Section::ShowChildren(bool show)
{
    ForEachChild([&](Section* child) { child->SetVisible(show, true); });
}

void Section::AttachModel(BaseModel* model)
{
    SceneItem::AttachModel(model);
    ForEachChild([&](Section* child) { child->AttachModel(model); });
}

void Section::AttachView(SVObject* view)
{
    if (m_pMaterial) {
        m_pMaterial->AttachView(view);
    }
    for (int i = 0; i < m_arrChildren.GetValidCount(); ++i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            child->AttachView(view);
        }
    }
}

} // namespace svgeom
