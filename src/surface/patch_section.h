#pragma once
// The cross-section of a surface patch at one axial ratio, built once and shared by the queries of
// one evaluation: a vertex's point and normal, or a normal's cross tangent and axial difference.

#include "surface/lines/cross_arc.h"
#include "svgeom/foundation/math/smat.h"

#include <optional>

namespace svgeom::surface {

struct PatchSection
{
    double r = 0.0;              ///< the axial ratio in the patch
    double s = 0.0;              ///< the axial parameter at r
    SMat p;                      ///< the start edge's transformed point at s (straight sections)
    SMat q;                      ///< the end edge's transformed point at s
    std::optional<CrossArc> arc; ///< the untransformed cross-section arc (arc patches)
};

} // namespace svgeom::surface
