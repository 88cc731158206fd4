// A model written as a dump of the debug channel.

#include "svgeom/model/model.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/sections/section.h"

namespace svgeom {

void Model::Dump(bool lock)
{
    Init(/*flag=*/true);
    StateGeomDbg& dbg = theState.GetDbg();
    const CString path = dbg.GetDebugStreamPath(GetName());
    if (path.empty()) {
        return;
    }
    if (!lock) {
        Persist(path, /*storing=*/true, nullptr);
        return;
    }
    NamedMutex persist(kPersistMutexName);
    const ScopedLock hold(persist, dbg.GetTimeouts().persistMs);
    if (hold.IsLocked()) {
        Persist(path, /*storing=*/true, nullptr);
    }
}

void Model::DumpDbg(bool a, bool b)
{
    theState.GetDbg().DumpModel(this, a, b);
}

} // namespace svgeom
