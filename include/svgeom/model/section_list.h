#pragma once
/// A list of sections of one model that reduces a selection to its topmost members, so that a
/// selection can be deleted without deleting a section twice.

#include "svgeom/foundation/containers/ptr_list_base.h"
#include "svgeom/sections/section.h"

namespace svgeom {

class Model;
class SceneItem;

class SectionList : public TWPtrListBase<Section>
{
public:
    explicit SectionList(Model* model) : m_pModel(model) {}
    ~SectionList() override = default;

    /// Appends to `out` the listed sections that no other listed section contains, each once, in
    /// the order in which they are first reached.
    void Reduce(SectionList& out) const;
    /// True when `section` is listed and none of its ancestors is.
    bool IsTopMarked(const Section* section) const;
    /// Appends the sections of `items` to this list and the other items to `others`; nothing when
    /// `others` is null.
    void Split(TWPtrListBase<SceneItem>& items, TWPtrListBase<SceneItem>* others);

    Model* GetModel() const { return m_pModel; }

private:
    Model* m_pModel;
};

} // namespace svgeom
