#include "svgeom/foundation/geo2d/c2d_point.h"

#include "svgeom/foundation/platform/exceptions.h"

namespace svgeom {

void C2DPoint::Serialize(CArchive& /*ar*/)
{
    // TODO(CArchive): store and load the record once the archive's readers and writers exist.
    throw CNotSupportedException("C2DPoint::Serialize needs the archive");
}

} // namespace svgeom
