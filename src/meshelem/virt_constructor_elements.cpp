#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

CObject* VirtConstructor::Construct(EConstrucType type)
{
    switch (type) {
    case eConstrucVertex:
        return VertexAdaptor::Create(m_strFormat);
    case eConstrucSegment:
        return new VertexSegment(eLineCreateNoEnds);
    case eConstrucSimplex:
        // The simplex is the archived object; it owns the new topological layer.
        return (new SimplexEx())->GetSimplex();
    }
    return nullptr;
}

CObject* VirtConstructor::Construct(EConstrucType type, unsigned char /*flags*/, CObject* start, CObject* end)
{
    CObject* element = Construct(type);
    if (type == eConstrucSegment && element) {
        // The new segment's plain edge joins the two vertices; anything else leaves an end unset.
        auto* segment = static_cast<VertexSegment*>(element);
        segment->GetBase()->SetEnds(dynamic_cast<Vertex*>(start), dynamic_cast<Vertex*>(end));
    }
    return element;
}

} // namespace svgeom
