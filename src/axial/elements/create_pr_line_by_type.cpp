// The factory of profile edges by kind, which the class registry declares.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/core/registry/class_registry_constructor.h"

namespace svgeom {

CPrLine* CreatePrLineByType(EPrLineType type)
{
    switch (type) {
    case ePrLineLine:
        return new CPrLine;
    case ePrLineArc:
        return new CPrArc;
    }
    return nullptr;
}

} // namespace svgeom
