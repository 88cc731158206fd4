#include "svgeom/model/lists/section_list.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <unordered_set>

namespace svgeom {

namespace {

using SectionSet = std::unordered_set<const Section*>;

/// The outermost of `section` and its ancestors that is in `marked`; null when none is.
const Section* TopMarked(const Section* section, const SectionSet& marked)
{
    const Section* top = nullptr;
    for (const Section* s = section; s; s = s->GetParent()) {
        if (marked.contains(s)) {
            top = s;
        }
    }
    return top;
}

} // namespace

void SectionList::SaveFlags(SceneItem* object)
{
    m_arrFlat.push_back(object);
    m_pSavedFlags.push_back(object->m_bVisible ? 1 : 0);
    m_pSavedFlags.push_back(object->m_bModifiedPersist ? 1 : 0);
}

void SectionList::Mark()
{
    if (!m_pModel) {
        return;
    }
    if (!IsMarked()) {
        CPtrArray flat;
        m_pModel->ListItemsFlat(&flat, /*withSections=*/true);
        std::unordered_set<const SceneItem*> saved;
        for (int i = 0; i < flat.GetSize(); ++i) {
            auto* object = static_cast<SceneItem*>(flat.GetAt(i));
            if (saved.insert(object).second) {
                SaveFlags(object);
            }
        }
        // A listed section that the model does not hold is marked too, so it is saved as well.
        for (POSITION p = GetHeadPosition(); p;) {
            Section* section = GetNext(p);
            if (saved.insert(section).second) {
                SaveFlags(section);
            }
        }
    }
    for (SceneItem* object : m_arrFlat) {
        object->m_bVisible = false;
        object->m_bModifiedPersist = false;
    }
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->m_bVisible = true;
    }
}

void SectionList::Restore()
{
    for (std::size_t i = 0; i < m_arrFlat.size(); ++i) {
        m_arrFlat[i]->m_bVisible = m_pSavedFlags[2 * i] != 0;
        m_arrFlat[i]->m_bModifiedPersist = m_pSavedFlags[2 * i + 1] != 0;
    }
    m_arrFlat.clear();
    m_pSavedFlags.clear();
}

void SectionList::Reduce(SectionList& out) const
{
    // The marks live beside the sections: a listed section is marked, and the marks along the path
    // from a section to its topmost marked ancestor are cleared once that ancestor is reached, so
    // that later members of the same subtree are not asked again.
    SectionSet marked;
    for (POSITION p = GetHeadPosition(); p;) {
        marked.insert(GetNext(p));
    }
    SectionSet taken;
    for (POSITION p = GetHeadPosition(); p;) {
        Section* section = GetNext(p);
        if (!marked.contains(section) || taken.contains(section)) {
            continue;
        }
        const Section* root = TopMarked(section, marked);
        for (const Section* s = section; s && s != root; s = s->GetParent()) {
            marked.erase(s);
        }
        if (root && taken.insert(root).second) {
            out.AddTail(const_cast<Section*>(root));
        }
    }
}

bool SectionList::IsTopMarked(const Section* section) const
{
    SectionSet marked;
    for (POSITION p = GetHeadPosition(); p;) {
        marked.insert(GetNext(p));
    }
    return section && TopMarked(section, marked) == section;
}

void SectionList::Split(TWPtrListBase<SceneItem>& items, TWPtrListBase<SceneItem>* others)
{
    if (!others) {
        return;
    }
    for (POSITION p = items.GetHeadPosition(); p;) {
        SceneItem* item = items.GetNext(p);
        if (item && item->IsKindOf(Section::GetThisClass())) {
            AddTail(static_cast<Section*>(item));
        } else {
            others->AddTail(item);
        }
    }
}

} // namespace svgeom
