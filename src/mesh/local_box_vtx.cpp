// The vertices of one cell of the welding grid.

#include "svgeom/mesh/local_box_vtx.h"

#include "svgeom/meshelem/vertex.h"

namespace svgeom {

void LocalBoxVtx::Remove(Vertex* v)
{
    if (const POSITION pos = m_listVtx.Find(v)) {
        m_listVtx.RemoveAt(pos);
    }
}

Vertex* LocalBoxVtx::FindVertex(const double* p, double tol) const
{
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = m_listVtx.GetNext(pos);
        if (v->Dist(p) < tol) {
            return v;
        }
    }
    return nullptr;
}

} // namespace svgeom
