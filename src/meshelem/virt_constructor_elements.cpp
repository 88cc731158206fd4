#include "svgeom/core/class_registry_constructor.h"
#include "svgeom/meshelem/vertex.h"
#include "svgeom/meshelem/vertex_adaptor.h"

namespace svgeom {

CObject* VirtConstructor::Construct(EConstrucType type)
{
    switch (type) {
    case eConstrucVertex:
        return VertexAdaptor::Create(m_strFormat);
    case eConstrucSegment:
        // TODO(VertexSegment): a new VertexSegment with its plain edge created, the edge's ends unset.
        return nullptr;
    case eConstrucSimplex:
        // TODO(SimplexEx): a new SimplexEx.
        return nullptr;
    }
    return nullptr;
}

} // namespace svgeom
