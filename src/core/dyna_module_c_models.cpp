#include "svgeom/core/dyna_module_c.h"

namespace svgeom {

void DynaModuleC::RegisterModel(Model* model, bool add)
{
    if (!model) {
        return;
    }
    if (add) {
        if (m_listModels.Find(model)) {
            return;
        }
        // Once started, a model that joins an empty list is main at once; before the start the lazy
        // start below elects it.
        if (m_listModels.IsEmpty() && m_bStarted) {
            SetMainModel(model, true);
        }
        m_listModels.AddTail(model);
        InitInstanceSafe();
        return;
    }
    if (POSITION position = m_listModels.Find(model)) {
        m_listModels.RemoveAt(position);
    }
    // The model's own flag is not trusted: the debug stream clears it.
    if (model == m_pMainModel) {
        SetMainModel(model, false);
        ElectMainModel();
    }
}

void DynaModuleC::SetMainModel(Model* model, bool main)
{
    if (main) {
        m_pMainModel = model;
    } else if (m_pMainModel == model) {
        m_pMainModel = nullptr;
    }
    TellModelItIsMain(model, main);
}

void DynaModuleC::ElectMainModel()
{
    if (!m_listModels.IsEmpty()) {
        SetMainModel(m_listModels.GetHead(), true);
    }
}

} // namespace svgeom
