// A model written as a dump of the debug channel.

#include "svgeom/model/model.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/sections/section.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svgeom {

namespace {

/// A dump shows the user's data: read and write for the user alone.
constexpr mode_t kDumpFileMode = 0600;

/// Makes the dump file, empty, or narrows the one there to the dump mode, so that the save, which
/// keeps the mode of the file it replaces, writes a file for the user alone. A link is left alone.
void MakeDumpFilePrivate(const CString& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kDumpFileMode);
    if (fd >= 0) {
        ::fchmod(fd, kDumpFileMode);
        ::close(fd);
    }
}

void StoreDump(Model& model, const CString& path)
{
    MakeDumpFilePrivate(path);
    model.Persist(path, /*storing=*/true, nullptr);
}

} // namespace

void Model::Dump(bool lock)
{
    Init(/*flag=*/true);
    StateGeomDbg& dbg = theState.GetDbg();
    const CString path = dbg.GetDebugStreamPath(GetName());
    if (path.empty()) {
        return;
    }
    if (!lock) {
        StoreDump(*this, path);
        return;
    }
    NamedMutex persist(kPersistMutexName);
    const ScopedLock hold(persist, dbg.GetTimeouts().persistMs);
    if (hold.IsLocked()) {
        StoreDump(*this, path);
    }
}

void Model::DumpDbg(bool a, bool b)
{
    theState.GetDbg().DumpModel(this, a, b);
}

} // namespace svgeom
