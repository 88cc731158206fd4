#include "svgeom/foundation/geo2d/lines/cline_elem.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(CLineElem, Elemt)

} // namespace svgeom
