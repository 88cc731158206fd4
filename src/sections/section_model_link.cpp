/*
 * Connects a section with the model that holds it: lookups, deletion, notifications and the
 * model's current section all go through GetSceneModel. A section may have no such model, so each
 * method has an answer for that case.
 */
#include "svgeom/core/mmc_codes.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// What a section asks of the model that holds it.

Model* Section::GetSceneModel() const
{
    // Null both without a model and when the holder is of another type.
    return dynamic_cast<Model*>(m_pModel);
}

void Section::NotifyModelStructure()
{
    if (Model* model = GetSceneModel()) {
        model->Notify(eMmcNotifyStructure);
    }
}

int Section::IndexInModel() const
{
    Model* model = GetSceneModel();
    return model ? model->FindSection(const_cast<Section*>(this), false) : -1;
}

bool Section::DeleteFromModel()
{
    Model* model = GetSceneModel();
    // A section that the model does not list is left alone and the answer is false.
    if (!model || model->FindSection(this, false) < 0) {
        return false;
    }
    // The section may be gone when this returns, so no member may be used after it.
    model->DeleteSection(this, /*setNext=*/true, /*notify=*/true, /*removeChildren=*/false);
    return true;
}

bool Section::DeleteThroughModel(SceneItem* item)
{
    Model* model = GetSceneModel();
    if (!model) {
        return false;
    }
    model->DeleteItem(item, /*removeChildren=*/true);
    // True means that a model was there to ask, not that the item was found.
    return true;
}

void Section::ClearModelCurrentIn(const Section* removed, bool clearCurrent)
{
    Model* model = GetSceneModel();
    if (!model) {
        return;
    }
    const Section* current = model->GetCurSection();
    // The flag forces only the current section to be cleared; the persistent one is cleared just
    // when it lies under the removed section.
    if (clearCurrent || (current && removed->IsDescendant(current))) {
        model->SetCurSection(nullptr);
    }
    const Section* persistent = model->GetCurSectPersistent();
    if (persistent && removed->IsDescendant(persistent)) {
        model->SetCurSectPersistent(nullptr);
    }
}

void Section::RemoveAllChildren()
{
    // Must run before the children are removed, while the tree can still tell whether the model's
    // current sections lie under them.
    ForEachChild([this](Section* child) { ClearModelCurrentIn(child, /*clearCurrent=*/false); });
    RemoveChildren(true);
    if (Model* model = GetSceneModel()) {
        model->SetCurSection(nullptr);
        model->Notify(eMmcNotifyStructure);
    }
}

} // namespace svgeom
