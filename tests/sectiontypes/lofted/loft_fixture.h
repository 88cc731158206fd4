#pragma once
/// Lofted sections for the tests: the default loft, prisms over polygons of straight lines, and the
/// triangles that a section's mesh (caps included) holds.

#include "support/mesh_audit.h"
#include "svgeom/axial/pr_line_strip.h"
#include "svgeom/core/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex.h"
#include "svgeom/meshelem/vertex.h"
#include "svgeom/sectiontypes/c3d_section.h"

#include <memory>
#include <vector>

namespace svgeom::test {

/// The triangles of a mesh by their corners.
inline std::vector<TriangleCorners> TrianglesOf(Mesh& mesh)
{
    std::vector<TriangleCorners> out;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        TriangleCorners t{};
        for (int i = 0; i < 3; ++i) {
            const SMat& p = s->GetVtx(i)->GetPoint();
            t[static_cast<std::size_t>(i)] = {p[0], p[1], p[2]};
        }
        out.push_back(t);
    }
    return out;
}

/// The section's triangles with its caps.
inline std::vector<TriangleCorners> TrianglesOf(C3DSection& section)
{
    Mesh* mesh = section.GetMesh();
    return mesh ? TrianglesOf(*mesh) : std::vector<TriangleCorners>{};
}

/// A section on the stack with the global state cleared after it, so that no test leaves its
/// bundle published.
class LoftScope
{
public:
    LoftScope() { PrLineStrip::InitClass(); }
    ~LoftScope() { theState.Reset(); }
    LoftScope(const LoftScope&) = delete;
    LoftScope& operator=(const LoftScope&) = delete;
};

/// A prism over the closed polygon of straight lines through `corners` (counter-clockwise), from
/// z = 0 to z = height in `intervals` knot intervals, at resolution `resolution`, meshed.
inline void BuildPrism(C3DSection& section, const std::vector<C2DPoint>& corners, double height, int intervals,
                       int resolution)
{
    section.SetResolution(resolution);
    section.Init(0.0, height, intervals);
    PrLineStrip& strip = section.GetGeometry();
    for (const C2DPoint& p : corners) {
        strip.AddPoint(p, eCoordCartesian, ePrLineLine, /*atHead=*/false);
    }
    auto* closing = new CPrLine;
    closing->AttachBundle(&section.GetBundle());
    strip.AddLine(closing);
    section.Init(/*force=*/true);
    section.InitEx();
}

/// The rectangle [0, a] × [0, b], counter-clockwise.
inline std::vector<C2DPoint> Rectangle(double a, double b)
{
    return {C2DPoint(0.0, 0.0), C2DPoint(a, 0.0), C2DPoint(a, b), C2DPoint(0.0, b)};
}

} // namespace svgeom::test
