/*
 * Supplies a default `Execute` that ignores its record and returns false.
 */
#include "svgeom/foundation/base/object_ex.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(ObjectEx, RefObj)

bool ObjectEx::Execute(QC& /*record*/)
{
    return false;
}

} // namespace svgeom
