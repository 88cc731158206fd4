#include "svgeom/model/model_state.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <unordered_set>

namespace svgeom {

void ModelState::Push(EAttribute attr, bool detach)
{
    if (!m_pModel || attr != eAttrParents) {
        return;
    }
    m_pSavedParents.clear();
    CPtrArray flat;
    m_pModel->ListSectionsFlat(&flat);
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* section = static_cast<Section*>(flat.GetAt(i));
        m_pSavedParents.emplace_back(section, section->GetParent());
        if (detach) {
            section->SetParent(nullptr);
        }
    }
    m_bSaved = true;
}

void ModelState::Pop()
{
    if (!m_pModel || !m_bSaved) {
        return;
    }
    CPtrArray flat;
    m_pModel->ListSectionsFlat(&flat);
    if (flat.GetSize() == 0) {
        return;
    }
    // The model may have changed since `Push`: a section takes its own saved parent back, never
    // another's, and never one that has left the model.
    std::unordered_set<const Section*> present;
    for (int i = 0; i < flat.GetSize(); ++i) {
        present.insert(static_cast<const Section*>(flat.GetAt(i)));
    }
    for (const auto& [section, parent] : m_pSavedParents) {
        if (present.count(section) != 0 && (!parent || present.count(parent) != 0)) {
            section->SetParent(parent);
        }
    }
    m_pSavedParents.clear();
    m_bSaved = false;
}

void ModelState::ListSectionsFlat(CPtrArray& out, bool push)
{
    if (m_pModel) {
        m_pModel->ListSectionsFlat(&out);
    }
    if (push) {
        Push(eAttrParents, true);
    }
}

} // namespace svgeom
