#include "svgeom/model/model_state.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <algorithm>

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
        m_pSavedParents.push_back(section->GetParent());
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
    // The flat list may have shrunk since `Push`: only the sections that are still there take a
    // parent back.
    const int count = std::min(flat.GetSize(), static_cast<int>(m_pSavedParents.size()));
    for (int i = 0; i < count; ++i) {
        static_cast<Section*>(flat.GetAt(i))->SetParent(m_pSavedParents[static_cast<std::size_t>(i)]);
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
