// The viewer side of the channel: loading a dump and merging it into the model on show.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Loads into the current stream's model first and merges from there, so the main model is changed
// only after the file has been read. A dump without sections empties the main model; the view is
// attached either way.
void StateGeomDbg::BeginLoad(const CString& path, BYTE clientId, SVObject* view)
{
    Init();
    Model* model = GetCurModel();
    if (!model || !m_pMainModel) {
        return;
    }
    model->Load(path, /*keepInit=*/true);
    if (model->GetSectCount(/*withChildren=*/false) > 0) {
        // Set before the merge, because `RemoveOldTransient` finds a client's sections by this id.
        model->SetClientID(clientId);
        m_pMainModel->Merge(model, /*init=*/true);
        RemoveOldTransient(m_pMainModel, clientId);
        // The marks may go only now: the removal above uses them to spare new sections, and one
        // left set would spare its section next time too.
        for (int i = 0; i < m_pMainModel->GetSectCount(/*withChildren=*/false); ++i) {
            if (Section* section = m_pMainModel->GetSection(i)) {
                section->SetFlag(Section::kFlagJustMerged, false, /*deep=*/false);
            }
        }
    } else {
        m_pMainModel->RemoveAll();
    }
    m_pMainModel->AttachView(view);
}

void StateGeomDbg::EndLoad()
{
    Model* model = GetCurModel();
    if (model && m_pMainModel) {
        model->RemoveAll();
    }
}

void StateGeomDbg::RemoveOldTransient(Model* model, BYTE clientId)
{
    if (!model) {
        return;
    }
    // Runs from the end because a removal moves later sections down: after removing index 1 of 3,
    // the old index 2 sits at 1 and has already been checked.
    for (int i = model->GetSectCount(/*withChildren=*/false) - 1; i >= 0; --i) {
        Section* section = model->GetSection(i);
        if (section && section->GetClientID() == clientId && section->GetFlag(Section::kFlagDumpTransient) &&
            !section->GetFlag(Section::kFlagJustMerged)) {
            model->RemoveSection(section, /*release=*/true, /*setNext=*/false);
        }
    }
}

} // namespace svgeom
