#include "svgeom/core/registry/class_registry_constructor.h"

namespace svgeom {

CObject* VirtConstructor::Construct()
{
    return Construct(m_eType);
}

// Construct(EConstrucType) and its form with the ends of a segment make mesh elements and live
// with them, in the mesh-element floor.

} // namespace svgeom
