/*
 * Asks a simplex for its vertex beyond this segment's two ends; a null simplex gives null.
 */
#include "svgeom/meshelem/simplex.h"
#include "svgeom/meshelem/vertex_segment_base.h"

namespace svgeom {

Vertex* VertexSegmentBase::GetThirdVertex(Simplex* s) const
{
    return s ? s->GetThirdVertex(m_pVtx[0], m_pVtx[1]) : nullptr;
}

} // namespace svgeom
