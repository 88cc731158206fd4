/*
 * Passes this edge's two ends to a triangle to get its remaining vertex; a null triangle gives
 * null.
 */
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"

namespace svgeom {

Vertex* VertexSegmentBase::GetThirdVertex(Simplex* s) const
{
    return s ? s->GetThirdVertex(m_pVtx[0], m_pVtx[1]) : nullptr;
}

} // namespace svgeom
