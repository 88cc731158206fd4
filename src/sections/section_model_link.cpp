#include "svgeom/sections/section.h"

namespace svgeom {

// What a section asks of the model that holds it.
// TODO(Model): each of these asks the section's model (`Model::Notify`, `FindSection`,
// `DeleteSection`, `DeleteItem`, `SetCurSection`, `SetCurSectPersistent`); until the model is
// built a section acts as one that no model holds.

Model* Section::GetSceneModel() const
{
    return nullptr;
}

void Section::NotifyModelStructure() {}

int Section::IndexInModel() const
{
    return -1;
}

bool Section::DeleteFromModel()
{
    return false;
}

bool Section::DeleteThroughModel(SceneItem* /*item*/)
{
    return false;
}

void Section::ClearModelCurrentIn(const Section* /*removed*/, bool /*clearCurrent*/) {}

void Section::RemoveAllChildren()
{
    RemoveChildren(true);
}

} // namespace svgeom
