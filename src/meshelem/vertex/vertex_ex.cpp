/*
 * Links an extension layer with its vertex in both directions; the Clone and Bifurcate defined
 * here make nothing and return null.
 */
#include "svgeom/meshelem/vertex/vertex_ex.h"

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

// Takes over the owner pointer without attaching this layer to that vertex.
VertexEx::VertexEx(const VertexEx* src)
{
    if (src) {
        m_pOwner = src->m_pOwner;
        m_btType = src->m_btType;
    }
}

VertexEx::VertexEx(bool, VertexFormat* f) : m_pOwner(VertexAdaptor::Create(f))
{
    m_pOwner->AttachExLayer(this);
}

Vertex* VertexEx::Bifurcate(VertexSegment*)
{
    return nullptr;
}

VertexEx* VertexEx::Clone(VertexFormat*)
{
    return nullptr;
}

bool VertexEx::IsValidLink(const VertexEx* layer)
{
    return !layer || !layer->m_pOwner || layer->m_pOwner->GetExLayer() == layer;
}

} // namespace svgeom
