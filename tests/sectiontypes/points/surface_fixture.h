#pragma once
// Sections for the surface-point tests: a turned lofted prism and a turned cylinder of revolution,
// and the points at the centres of their triangles.

#include "sectiontypes/lofted/loft_fixture.h"
#include "sectiontypes/revolution/sor_section_fixture.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/surface/points/surface_point.h"

#include <vector>

namespace svgeom::test {

/// Turns and shifts a section's frame so that local and global coordinates differ in every axis.
inline void TurnFrame(Section& section)
{
    MFrame& frame = section.GetFrame();
    frame.Rotate(0.7, 0);
    frame.Rotate(-0.4, 2);
    frame.Translate(SMat(3.0, -2.0, 5.0));
}

/// The triangles of a mesh, in list order.
inline std::vector<Simplex*> SimplexesOf(Mesh& mesh)
{
    std::vector<Simplex*> out;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        out.push_back(mesh.GetNext(pos));
    }
    return out;
}

inline SMat Centroid(const Simplex& s)
{
    return (s.GetVtx(0)->GetPoint() + s.GetVtx(1)->GetPoint() + s.GetVtx(2)->GetPoint()) * (1.0 / 3.0);
}

/// The unit normal of the triangle's plane, counter-clockwise corners.
inline SMat FaceNormal(const Simplex& s)
{
    const SMat& a = s.GetVtx(0)->GetPoint();
    SMat n;
    n.CrossProdNormalized(s.GetVtx(1)->GetPoint() - a, s.GetVtx(2)->GetPoint() - a);
    return n;
}

/// A point of the section at the centre of triangle s, stored in the section's frame.
inline SurfacePoint PointOnTriangle(Section& section, Simplex* s)
{
    MeshPointProxy proxy;
    proxy.m_pSimplex = s;
    proxy.m_pt = Centroid(*s);
    proxy.UpdateFromSimplexAndPoint();
    SurfacePoint point(proxy);
    point.Set(static_cast<SceneItem*>(&section), OW::eTypeSceneItem);
    return point;
}

} // namespace svgeom::test
