// The vertices of one cell of the welding grid.

#include "svgeom/mesh/local_box_vtx.h"

#include "svgeom/meshelem/vertex.h"

#include <cmath>

namespace svgeom {

namespace {

bool IsNearOnEveryAxis(const SMat& a, const double* p, double tol)
{
    return std::fabs(a[0] - p[0]) < tol && std::fabs(a[1] - p[1]) < tol && std::fabs(a[2] - p[2]) < tol;
}

} // namespace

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
        // No distance is below a component's size, so a vertex that is far along one axis is
        // passed over without computing it.
        if (IsNearOnEveryAxis(v->GetPoint(), p, tol) && v->Dist(p) < tol) {
            return v;
        }
    }
    return nullptr;
}

} // namespace svgeom
