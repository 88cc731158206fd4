#include "svgeom/core/state/state_geom_lock.h"

#include "svgeom/core/state/state_geom.h"

namespace svgeom {

StateGeomLock::StateGeomLock() : m_bLocked(theState.GetMutex().Lock(kInfinite)) {}

StateGeomLock::~StateGeomLock()
{
    if (m_bLocked) {
        theState.GetMutex().Unlock();
    }
}

} // namespace svgeom
