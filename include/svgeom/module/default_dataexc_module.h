#pragma once
/// The default data-exchange module: it gives a temporary model path, loads and saves native model
/// files and repairs a mesh's normals. Every other request to the module goes unanswered.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class DefaultDataExcModule : public DynaModule
{
public:
    DefaultDataExcModule();

    /// The temporary-path query (kind 24, sub-code 4, guarded), whose first pointer is the text
    /// that receives the path of a new empty model file, left to the caller; and the normal repair
    /// (kind 20), with the mesh as first pointer and the crease angle in degrees as first value; and
    /// the model data exchange (kind 19) of a native file: the model as subject, the first flag set
    /// for a save, the file name as first pointer; the first integer receives 0 on success.
    bool Execute(QC& record) override;
    using DynaModule::Execute;

private:
    static bool AnswerTempPath(QC& record);
    static bool RepairNormals(QC& record);
    static bool PersistNativeFile(QC& record);
};

/// Registers the default data-exchange module under `DMID_DATAEXC`, keeping a host's module.
void RegisterDefaultDataExcModule();

} // namespace svgeom
