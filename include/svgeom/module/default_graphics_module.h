#pragma once
/// The default graphics module: it answers the requests for a new material or texture with the
/// library's plain `MaterialBase` and `TextureBase`. Neither adds bytes to an archive that a reader
/// without the module could not skip.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class DefaultGraphicsModule : public DynaModule
{
public:
    DefaultGraphicsModule();

    bool Execute(QC& record) override;
    using DynaModule::Execute;
};

/// Registers the default graphics module under `DMID_GRAPHICS`, keeping a host's module.
void RegisterDefaultGraphicsModule();

} // namespace svgeom
