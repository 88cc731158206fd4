// One instance of a symmetry applied to a mesh, defined beside the symmetries that it moves by.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/symmetry/symmetry.h"

namespace svgeom {

void Mesh::Apply(Symmetry* sym)
{
    if (!sym) {
        return;
    }
    const bool ignoreRepeat = sym->SetIgnoreRepeat(false);
    BeginTransform();
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        Vertex& v = *m_listVtx.GetNext(pos);
        SMat p = v.GetPoint();
        sym->Move(p);
        v.SetPoint(p);
        for (int i = 0; i < v.GetRank(); ++i) {
            SMat n;
            v.GetNormal(i, n);
            sym->TransformVect(n);
            v.SetNormal(i, n);
        }
    }
    // The step reflects the normals with the points; a reflection also turns every triangle over,
    // so reversing them keeps a solid's volume positive and its normals outward.
    if (sym->IsReversing()) {
        ReverseSimplexes();
    }
    Reset(kListSimplexes);
    sym->SetIgnoreRepeat(ignoreRepeat);
}

} // namespace svgeom
