#pragma once
/// A list of sections of one model that reduces a selection to its topmost members, so that a
/// selection can be deleted without deleting a section twice.

#include "svgeom/foundation/containers/ptr_list_base.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

class Model;
class SceneItem;

class SectionList : public TWPtrListBase<Section>
{
public:
    explicit SectionList(Model* model) : m_pModel(model) {}
    ~SectionList() override = default;

    /// Borrows two flags of every object of the model and of the listed sections as marks: each
    /// object's visible and persist-modified flags are saved and cleared, then every listed
    /// section is made visible, so
    /// that the outermost visible ancestor of a section is its topmost listed one. A second `Mark`
    /// before `Restore` sets the marks again and keeps the flags saved first. Nothing without a
    /// model. The model's objects must stay until `Restore`.
    void Mark();
    /// Gives every object saved by `Mark` its two flags back; nothing when none are saved.
    void Restore();
    bool IsMarked() const { return !m_arrFlat.empty(); }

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
    /// Appends `object` to `m_arrFlat` with its two flags.
    void SaveFlags(SceneItem* object);

    Model* m_pModel;
    /// The model's objects while marked; taken afresh by each `Mark`, so that it never names an
    /// object deleted since.
    std::vector<SceneItem*> m_arrFlat;
    /// Two bytes for each object of `m_arrFlat`: its visible and its persist-modified flag.
    std::vector<BYTE> m_pSavedFlags;
};

} // namespace svgeom
