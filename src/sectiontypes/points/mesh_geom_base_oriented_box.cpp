#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

namespace svgeom {

// The oriented box of a mesh, fitted through a point cloud of its vertices. It lives beside the
// point-cloud section, which stands above the mesh.

namespace {

/// The tolerance of the normal-based fit.
constexpr float kNormalFitTolerance = 0.001F;

} // namespace

void MeshGeomBase::GetMinimalOrientedBoundingBox(bool bFlag, BoxEx& out)
{
    PointArraySection cloud;
    cloud.Copy(m_pMesh);
    auto fit = Query<IPointCloud_SV>(&cloud);
    if (!fit) {
        return;
    }
    LONG answer = 0;
    ComPtr<IUnknown> box;
    if (bFlag) {
        fit->GetNormal(kNormalFitTolerance, 0, &answer, box.Put());
    } else {
        fit->FitBox(&answer, box.Put());
    }
    if (const BoxEx* fitted = ObjectFromInterfaceAs<BoxEx>(box.Get())) {
        out.Copy(*fitted);
    }
}

} // namespace svgeom
