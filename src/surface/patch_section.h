#pragma once
// The cross-section of a surface patch at one axial ratio, built once and shared by the queries of
// one evaluation: a vertex's point and normal, or a normal's cross tangent and axial difference.

#include "foundation/geo2d/arcs/arc_frame.h"
#include "svgeom/foundation/math/smat.h"

#include <optional>

namespace svgeom::surface {

/// A validated cross-section arc's frame and start, shared by its points and tangents.
struct SectionArc
{
    geo2d::ArcFrame frame;
    geo2d::ArcStart start;
};

struct PatchSection
{
    double r = 0.0; ///< the axial ratio in the patch
    double s = 0.0; ///< the axial parameter at r
    SMat p;         ///< the start edge's point at s: transformed for straight sections, not for arc ones
    SMat q;         ///< the end edge's point at s, alike
    /// The untransformed cross-section arc's frame (arc patches), once the arc passed its check.
    std::optional<SectionArc> frame;
};

} // namespace svgeom::surface
