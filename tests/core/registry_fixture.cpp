/*
 * Supplies the runtime class data for the small class tree.
 */
#include "registry_fixture.h"

namespace svgeom::test {

SVGEOM_IMPLEMENT_DYNCREATE(RegShape, Elemt)
SVGEOM_IMPLEMENT_DYNCREATE(RegSolid, RegShape)
SVGEOM_IMPLEMENT_DYNCREATE(RegBox, RegSolid)
SVGEOM_IMPLEMENT_DYNCREATE(RegTester, CObject)

} // namespace svgeom::test
