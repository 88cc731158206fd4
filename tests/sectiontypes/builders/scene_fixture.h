#pragma once
/// What a scene builder's section shows in the world: the triangles of its mesh taken through its
/// frame, with their audit and their bounding box.

#include "support/mesh_audit.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/section.h"

#include <algorithm>
#include <vector>

namespace svgeom::test {

struct PlacedSolid
{
    MeshAudit audit;
    Point low{1e300, 1e300, 1e300};
    Point high{-1e300, -1e300, -1e300};
    std::vector<Point> points;

    double Extent(int axis) const { return high[axis] - low[axis]; }
    double Centre(int axis) const { return 0.5 * (high[axis] + low[axis]); }
};

/// Builds the section and places the triangles of its own mesh in global coordinates.
inline PlacedSolid Place(Section& section)
{
    section.InitEx();
    Mesh& mesh = *section.GetMesh();
    PlacedSolid solid;
    std::vector<TriangleCorners> triangles;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        TriangleCorners t{};
        for (int i = 0; i < 3; ++i) {
            SMat p = s->GetVtx(i)->GetPoint();
            section.GetFrame().ToGlobal(p);
            Point& corner = t[static_cast<std::size_t>(i)];
            corner = {p[0], p[1], p[2]};
            solid.points.push_back(corner);
            for (int axis = 0; axis < 3; ++axis) {
                solid.low[axis] = std::min(solid.low[axis], corner[axis]);
                solid.high[axis] = std::max(solid.high[axis], corner[axis]);
            }
        }
        triangles.push_back(t);
    }
    solid.audit = Audit(triangles);
    return solid;
}

} // namespace svgeom::test
