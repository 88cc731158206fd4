#pragma once
/// The module object of the shapes library, and the start function that brings the library up.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

class DynaModuleQuadr : public DynaModule
{
    SVGEOM_DECLARE_DYNAMIC(DynaModuleQuadr)
public:
    DynaModuleQuadr();

    /// Makes the shapes library ready for its users. It may run more than once; each run counts.
    void Init();
    int GetInitCount() const { return m_nInitCount; }

private:
    int m_nInitCount = 0;
};

extern DynaModuleQuadr dynaModuleQuadr;

/// Starts the shapes library with `configuration`; true when its module could start.
bool InitQuadrDll(DynaModule::EConfiguration configuration);

} // namespace svgeom
