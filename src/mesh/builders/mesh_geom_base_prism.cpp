// The heights of a mesh's vertices over a rectangle.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {
/// How far inside the rectangle's border a vertex must lie to count as over it.
constexpr double kBorderTolerance = 1e-10;
} // namespace

RangeR1 MeshGeomBase::GetPrizmIntersectionRange(Rectangle3D& rect)
{
    RangeR1 heights;
    if (!m_pMesh) {
        return heights;
    }
    const RangeR1& u = rect.GetRange(0);
    const RangeR1& v = rect.GetRange(1);
    const RangeR12D over(u.GetMin(), v.GetMin(), u.GetMax(), v.GetMax());
    const VertexListBase& listed = m_pMesh->m_listVtx;
    for (POSITION pos = listed.GetHeadPosition(); pos;) {
        SMat p = listed.GetNext(pos)->GetPoint();
        rect.GetFrame().ToLocal(p);
        if (over.IsInOpen(p[0], p[1], kBorderTolerance)) {
            heights.Include(p[2]);
        }
    }
    return heights;
}

} // namespace svgeom
