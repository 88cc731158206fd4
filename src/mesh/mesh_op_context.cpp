// The mesh's format and per-vertex data, for operations outside the mesh.

#include "svgeom/mesh/mesh_op_context.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

VertexFormat* MeshOpContext::GetFormat() const
{
    // The pointer leads to the mesh's own format, not a copy, so it must not outlive the mesh.
    return m_pMesh ? &m_pMesh->GetFormat() : nullptr;
}

bool MeshOpContext::IsExtendedVertexData() const
{
    return m_pMesh && m_pMesh->GetFormat().IsExtended();
}

void MeshOpContext::CopyVertexData(Vertex* dst, Vertex* src) const
{
    // Without a mesh there is no format to copy by, and dst stays as it is. Inside this test
    // GetFormat cannot return null.
    if (m_pMesh) {
        VertexAdaptor(dst, GetFormat()).CopyData(src);
    }
}

void MeshOpContext::InterpolateVertexExtensionData(Vertex* v, Vertex* a, Vertex* b, float t) const
{
    if (m_pMesh) {
        m_pMesh->InterpolateVertexExtensionData(v, a, b, t);
    }
}

} // namespace svgeom
