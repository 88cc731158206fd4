// The factory of axial points by value type, which the class registry declares.

#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/core/registry/class_registry_constructor.h"

namespace svgeom {

CAxiPointBase* CreateAxiPointByType(EScalarType type)
{
    switch (type) {
    case eScalarR1:
        return new CAxiPoint;
    case eScalarS1:
        return new CAxiPointS1;
    }
    return nullptr;
}

} // namespace svgeom
