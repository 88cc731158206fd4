#pragma once
/// Lofted sections for the tests: the default loft, prisms over polygons of straight lines, and the
/// triangles that a section's mesh (caps included) holds.

#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <functional>
#include <memory>
#include <vector>

namespace svgeom::test {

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

/// Shapes the bundle's morphism once the knots exist.
using BundleShape = std::function<void(CBundlePolarMorphism&)>;

/// A loft over the closed profile through `corners` (counter-clockwise), element i running from
/// corner i to i + 1 with curvature `curvatures[i]` (a straight line for 0), from z = 0 to
/// z = height in `intervals` knot intervals, at resolution `resolution`, meshed; `shape`, when
/// given, scales, turns or shifts the cross-sections along the axis.
inline void BuildLoft(C3DSection& section, const std::vector<C2DPoint>& corners, const std::vector<double>& curvatures,
                      double height, int intervals, int resolution, const BundleShape& shape = {})
{
    section.SetResolution(resolution);
    section.GetBundle().EnableMorphism(static_cast<bool>(shape));
    section.Init(0.0, height, intervals);
    if (shape) {
        shape(dynamic_cast<CBundlePolarMorphism&>(*section.GetBundle().GetMorphism()));
    }
    PrLineStrip& strip = section.GetGeometry();
    auto isArc = [&curvatures](std::size_t i) { return i < curvatures.size() && curvatures[i] != 0.0; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The element that reaches corner i is element i − 1.
        strip.AddPoint(corners[i], eCoordCartesian, i > 0 && isArc(i - 1) ? ePrLineArc : ePrLineLine, /*atHead=*/false);
    }
    CPrLine* closing = isArc(corners.size() - 1) ? new CPrArc : new CPrLine;
    closing->AttachBundle(&section.GetBundle());
    strip.AddLine(closing);
    strip.Init(&section.GetBundle(), /*reset=*/false);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (auto* arc = dynamic_cast<CPrArc*>(strip.GetElement(static_cast<int>(i))); arc && isArc(i)) {
            arc->GetCurvature().SetVal(curvatures[i]);
        }
    }
    // The ends were uncovered while the profile was still empty.
    section.CoverEdge(C3DSection::kStartEnd, true);
    section.CoverEdge(C3DSection::kEndEnd, true);
    section.Init(/*force=*/true);
    section.InitEx();
}

/// A prism over the closed polygon of straight lines through `corners`.
inline void BuildPrism(C3DSection& section, const std::vector<C2DPoint>& corners, double height, int intervals,
                       int resolution, const BundleShape& shape = {})
{
    BuildLoft(section, corners, {}, height, intervals, resolution, shape);
}

/// Every vertex of the section's cell meshes (the wall, without the caps).
inline std::vector<SMat> WallVertices(C3DSection& section)
{
    std::vector<SMat> out;
    for (int k = 0; k < section.GetPatchCount(); ++k) {
        Mesh* patch = section.GetPatchMesh(k);
        for (POSITION pos = patch->GetHeadPosition(); pos;) {
            const Simplex* s = patch->GetNext(pos);
            for (int i = 0; i < 3; ++i) {
                out.push_back(s->GetVtx(i)->GetPoint());
            }
        }
    }
    return out;
}

/// The rectangle [0, a] × [0, b], counter-clockwise.
inline std::vector<C2DPoint> Rectangle(double a, double b)
{
    return {C2DPoint(0.0, 0.0), C2DPoint(a, 0.0), C2DPoint(a, b), C2DPoint(0.0, b)};
}

} // namespace svgeom::test
