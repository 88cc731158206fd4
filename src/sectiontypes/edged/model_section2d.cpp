/*
 * Remeshes the model's surface sections after one of them has changed, or all of them when none is
 * named.
 */
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/edged/section2d.h"

namespace svgeom {

// The model's operations on its surface sections, which stand above the model.

Section2D* Model::Get2DSection(int index) const
{
    Section* section = GetSection(index);
    return section && section->IsKindOf(RUNTIME_CLASS(Section2D)) ? static_cast<Section2D*>(section) : nullptr;
}

void Model::UpdateMesh(Section2D* changed, EAspect aspect)
{
    // Marks the neighbours first, because the loop below picks sections by their modified flag.
    // The changed section itself is not remeshed here.
    if (changed) {
        changed->PropagateModified(nullptr);
    }
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section2D* section = Get2DSection(i);
        if (!section || section == changed || (changed && !section->IsModified())) {
            continue;
        }
        section->SetCurrent(true);
        section->UpdateMesh(aspect);
        section->SetCurrent(false);
    }
    // The loop switched the current state on and off per section, so the model's own current
    // section gets it back.
    if (m_pCurSect) {
        m_pCurSect->SetCurrent(true);
    }
}

} // namespace svgeom
