/*
 * Supplies defaults for derived classes: Execute returns false and Clone returns null.
 */
#include "svgeom/foundation/base/sv_object.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SVObject, CObject)

bool SVObject::Execute(OpC& /*operation*/)
{
    return false;
}

SVObject* SVObject::Clone() const
{
    return nullptr;
}

} // namespace svgeom
