#include "svgeom/foundation/geo2d/elemt.h"

#include "svgeom/foundation/platform/exceptions.h"

namespace svgeom {

void Elemt::Serialize(CArchive& /*ar*/)
{
    // TODO(CArchive): store and load the record once the archive's readers and writers exist.
    throw CNotSupportedException("Elemt::Serialize needs the archive");
}

} // namespace svgeom
