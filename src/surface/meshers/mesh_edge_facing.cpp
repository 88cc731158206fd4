// The mesher's fold check: a front that crossed itself leaves triangles facing against the surface.

#include "mesh_edge_facing.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

namespace svgeom {

namespace surface {

namespace {

/// The weight of each corner in a triangle's centre.
constexpr double kThird = 0.333333333333;
/// The cosine of 60 degrees. Within one triangle the patch's normal does not turn the further 30
/// degrees that it would take for a triangle this close to its corners' normals to face against it.
constexpr double kCornerAgreement = 0.5;

/// The triangle faces with the normals that its corners carry, each by the margin above; false
/// when a corner carries no normal.
bool FacesWithCorners(const Simplex& s, const SMat& facing)
{
    const double length = facing.Norm();
    for (int i = 0; i < 3; ++i) {
        const Normal* carried = s.GetVtx(i)->GetNormalRef(s.GetNormalIndex(i));
        if (carried == nullptr) {
            return false;
        }
        SMat n;
        carried->ToSMat(n);
        if (!(facing.Prod(n) >= kCornerAgreement * length * n.Norm())) {
            return false;
        }
    }
    return true;
}

/// The triangle faces against the patch's normal at the foot of its centre.
bool FacesAgainstNormalAtCentre(CLnLine& patch, const Simplex& s, const SMat& facing)
{
    const SMat centre = (s.GetVtx(0)->GetPoint() + s.GetVtx(1)->GetPoint() + s.GetVtx(2)->GetPoint()) * kThird;
    SMat normal;
    try {
        C2DPoint uv;
        patch.ProjectToSurf(centre, &uv);
        patch.GetNormalAt(uv.X(), uv.Y(), normal);
    } catch (const GeometryException&) {
        return false;
    }
    return facing.Prod(normal) < 0.0;
}

} // namespace

bool FacesAgainstPatch(CLnLine& patch, const Simplex& triangle)
{
    const SMat& a = triangle.GetVtx(0)->GetPoint();
    const SMat facing = SMat().CrossProd(triangle.GetVtx(1)->GetPoint() - a, triangle.GetVtx(2)->GetPoint() - a);
    // Nearly every triangle is settled by its corners; only the doubtful ones go back to the patch.
    return !FacesWithCorners(triangle, facing) && FacesAgainstNormalAtCentre(patch, triangle, facing);
}

} // namespace surface

void MeshEdge::CheckFacing() const
{
    // A front that crossed itself leaves folded triangles behind; such a mesh is no success.
    CLnLine* patch = GetGeometry();
    for (POSITION pos = GetMesh()->GetHeadPosition(); pos != nullptr;) {
        if (surface::FacesAgainstPatch(*patch, *GetMesh()->GetNext(pos))) {
            throw ExceptMeshing(ExceptMeshing::eCauseNoProgress);
        }
    }
}

} // namespace svgeom
