#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/math/sv_scale.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <cmath>

namespace svgeom {

// Moving and reshaping the mesh of a mesh section. Every change marks the section modified, so
// that its stored box is rebuilt and the model saves it.

namespace {

/// Rotations by a smaller angle are no rotation.
constexpr double kMinRotationAngle = 1e-10;
/// `Mesh::Clear` of every list.
constexpr DWORD kClearAllLists = 0xFFFFFFFF;

} // namespace

void MeshSection::RotateGeometry(const Lineal& axis, double angle, bool children)
{
    if (std::fabs(angle) < kMinRotationAngle) {
        return;
    }
    if (m_pMesh) {
        Lineal local(axis);
        m_frame.ToLocal(local);
        m_pMesh->Rotate(local, angle);
    }
    if (children) {
        ForEachChild([&](Section* child) { child->RotateGeometry(axis, angle, children); });
    }
    SetModifiedEx();
}

void MeshSection::SwapSides()
{
    if (m_pMesh) {
        m_pMesh->SwapSides(/*bUsedNormalsOnly=*/false);
    }
    SetModifiedEx();
}

void MeshSection::TransformGeometry(MFrame& frame)
{
    if (m_pMesh) {
        m_pMesh->Transform(frame);
    }
    SetModifiedEx();
}

void MeshSection::ScaleMesh(SVScale& scale)
{
    if (scale.IsTrivial() || !m_pMesh) {
        return;
    }
    m_pMesh->DoScale(scale);
    SetModifiedEx();
}

void MeshSection::CenterFrame()
{
    Box box;
    if (!m_pMesh || !GetLocDims(box)) {
        return;
    }
    const SMat centre = box.GetCenter();
    m_frame.Translate(centre);
    m_pMesh->Translate(-centre);
    SetModifiedEx();
}

void MeshSection::DefineSectorOrChord(bool sector, SMat& /*centre*/, double radius, SMat& /*start*/, SMat& /*end*/,
                                      double angle, int segments)
{
    if (!m_pMesh) {
        Construct(nullptr, /*create=*/true);
    }
    m_pMesh->Clear(kClearAllLists);
    MeshGeomBase(m_pMesh).ConstructSectorOrChord(sector, radius, angle, segments);
    SetModifiedEx();
}

} // namespace svgeom
