/*
 * Copies a record of an edge vertex by sharing the vertex under an added reference and taking over
 * its two numbers; serializing it transfers nothing.
 */
#include "svgeom/sectiontypes/edged/edge_vertex_info.h"

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/scene_schema.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CEdgeVertexInfo, CObject, kSceneSchema)

CEdgeVertexInfo& CEdgeVertexInfo::operator=(const CEdgeVertexInfo& src)
{
    Copy(src);
    return *this;
}

void CEdgeVertexInfo::Copy(const CEdgeVertexInfo& src)
{
    // A record without a vertex copies as null.
    if (src.m_pVertex) {
        src.m_pVertex->AddRef();
    }
    m_pVertex = src.m_pVertex;
    m_nFirst = src.m_nFirst;
    m_nSecond = src.m_nSecond;
}

void CEdgeVertexInfo::Serialize(CArchive& /*ar*/) {}

} // namespace svgeom
