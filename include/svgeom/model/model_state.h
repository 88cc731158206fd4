#pragma once
/// Saves and restores the parent links of all sections of a model around an operation that
/// changes them. Each section is remembered with its parent, so that a model that changed in
/// between gives back only links that still make sense.

#include "svgeom/foundation/platform/ptr_array.h"

#include <utility>
#include <vector>

namespace svgeom {

class Model;
class Section;

class ModelState
{
public:
    /// What a state saves.
    enum EAttribute : int
    {
        eAttrParents = 1,
    };

    ModelState() = default;
    explicit ModelState(Model* model) : m_pModel(model) {}
    ModelState(const ModelState&) = default;
    ModelState& operator=(const ModelState&) = default;
    ~ModelState() = default;

    /// Saves the parent of every section in flat order; with `detach` each section loses its parent
    /// right after it was saved. Only `eAttrParents` is served.
    void Push(EAttribute attr, bool detach);
    /// Gives every section that the model still holds its saved parent back, when that parent is
    /// none or still in the model, and forgets them; nothing when the model has no section now,
    /// and then the saved parents are kept.
    void Pop();
    /// The model's flat section list; with `push`, `Push(eAttrParents, true)` as well.
    void ListSectionsFlat(CPtrArray& out, bool push);

    bool HasSaved() const { return m_bSaved; }

private:
    Model* m_pModel = nullptr;
    /// Each section saved with its parent, in flat order.
    std::vector<std::pair<Section*, Section*>> m_pSavedParents;
    bool m_bSaved = false;
};

} // namespace svgeom
