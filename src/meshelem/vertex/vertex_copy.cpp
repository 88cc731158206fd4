// Copies, replicas and clones of a vertex. None of them shares the normal storage or the
// extension layer: a vertex owns both alone.
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

namespace svgeom {

void Vertex::Copy(const Vertex& v)
{
    if (&v == this) {
        return;
    }
    m_coord = v.m_coord;
    m_btFlags = v.m_btFlags;
    m_param.Copy(v.m_param, false);
    CopyNormals(v);
}

bool Vertex::Copy(const Vertex& v, bool full)
{
    if (full) {
        Copy(v);
    } else {
        m_coord = v.m_coord;
    }
    return false;
}

void Vertex::CopyByVal(const Vertex& v)
{
    if (&v == this) {
        return;
    }
    m_coord = v.m_coord;
    m_btFlags = v.m_btFlags;
    CopyNormals(v);
    m_param.Copy(v.m_param, false);
}

void Vertex::ReplicateNoEx(const Vertex& v)
{
    if (&v == this) {
        return;
    }
    m_coord = v.m_coord;
    m_btFlags = v.m_btFlags;
    SetFlag(eFlagListed, false);
    CopyNormals(v);
}

void Vertex::Replicate(const Vertex& v, VertexFormat* f)
{
    ReplicateNoEx(v);
    if (&v != this && v.m_pExLayer) {
        AdoptLayer(v.m_pExLayer->Clone(f));
    }
}

void Vertex::AdoptLayer(VertexEx* layer)
{
    // A layer's clone comes owned by a vertex of its own making; that vertex is only a carrier.
    Vertex* carrier = layer ? layer->GetOwner() : nullptr;
    if (carrier && carrier != this && carrier->GetExLayer() == layer) {
        carrier->AttachExLayer(nullptr);
        delete carrier;
    }
    if (layer) {
        layer->SetOwner(this);
    }
    ClearExLayer();
    m_pExLayer = layer;
}

Vertex* Vertex::CloneBase(VertexFormat* f) const
{
    Vertex* clone = VertexAdaptor::Create(f, m_wRank);
    clone->ReplicateNoEx(*this);
    return clone;
}

Vertex* Vertex::CloneEx(VertexFormat* f, bool link)
{
    Vertex* clone = nullptr;
    if (m_pExLayer) {
        VertexEx* layer = m_pExLayer->Clone(f);
        clone = layer ? layer->GetOwner() : nullptr;
        if (clone) {
            clone->ReplicateNoEx(*this);
        }
    } else {
        clone = VertexAdaptor::Create(f);
        clone->Replicate(*this, f);
    }
    if (link && clone) {
        SetData(reinterpret_cast<DWORD_PTR>(clone));
    }
    return clone;
}

} // namespace svgeom
