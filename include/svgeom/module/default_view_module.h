#pragma once
/// The default view module: it answers the type ids of labels (32) and view points (33) and makes
/// plain labels when a label item is asked for.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class DefaultViewModule : public DynaModule
{
public:
    DefaultViewModule();

    bool Execute(QC& record) override;
    using DynaModule::Execute;

private:
    static bool AnswerTypeID(QC& record);
    static bool CreateLabel(QC& record);
};

/// Registers the default view module under `DMID_VIEWSV`, keeping a host's module.
void RegisterDefaultViewModule();

} // namespace svgeom
