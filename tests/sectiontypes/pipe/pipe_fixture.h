#pragma once
/// Pipes along simple axes, and the corners and normals of their meshes for the shared audit.

#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include <vector>

namespace svgeom::test {

/// A polyline through `points`, closed when asked; the caller holds its one reference.
inline SampledLine* Polyline(const std::vector<SMat>& points, bool closed = false)
{
    auto* line = new SampledLine;
    line->SetPointCount(static_cast<int>(points.size()));
    for (int i = 0; i < line->GetPointCount(); ++i) {
        line->SetPoint(i, points[static_cast<std::size_t>(i)]);
    }
    line->SetClosed(closed);
    return line;
}

/// Gives the pipe `line`, whose creator's reference it takes over, and its sizes.
inline void Shape(PipeSection& pipe, Line* line, double radius, int resolution)
{
    pipe.AttachLine(line);
    line->Release();
    pipe.SetRad(radius);
    pipe.SetResolution(resolution);
}

/// The straight axis from the origin up the z axis.
inline SampledLine* StraightAxis(double length)
{
    return Polyline({SMat(0, 0, 0), SMat(0, 0, length)});
}

inline std::vector<TriangleCorners> Corners(const Mesh* mesh)
{
    return TrianglesOf(mesh);
}

/// How many triangle corners use a normal that points away from their triangle's face.
inline int CornersFacingAway(const Mesh* mesh)
{
    int away = 0;
    for (POSITION pos = mesh->GetHeadPosition(); pos;) {
        const Simplex* s = mesh->GetNext(pos);
        SMat face;
        face.CrossProd(s->GetVtx(1)->GetPoint() - s->GetVtx(0)->GetPoint(),
                       s->GetVtx(2)->GetPoint() - s->GetVtx(0)->GetPoint());
        for (int i = 0; i < 3; ++i) {
            SMat normal;
            s->GetVtx(i)->GetNormal(s->GetNormalIndex(i), normal);
            if (!(normal.Prod(face) > 0.0)) {
                ++away;
            }
        }
    }
    return away;
}

} // namespace svgeom::test
