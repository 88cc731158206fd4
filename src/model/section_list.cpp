#include "svgeom/model/section_list.h"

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
