#pragma once
/// Display sections of geometry that has no section of its own: polylines of points and of
/// sampled lines, for the debug viewer or a model. The caller owns each section built.

#include "svgeom/foundation/math/smat.h"

#include <vector>

namespace svgeom {

class Frustum;
class SampledLine;
class SegmentStripSection;

class DumperGeom
{
public:
    /// Point size and colour 0 of the point polylines.
    static constexpr int kPointSize = 4;

    DumperGeom() = default;

    /// A polyline through the points in order, red, with point size 4; no points for none.
    static SegmentStripSection* CreateDump(const std::vector<SMat>& points);
    /// The line's sample points as `CreateDump` of points, the first repeated at the end of a
    /// closed line.
    static SegmentStripSection* CreateDump(const SampledLine& line);
    /// A new empty polyline section; the frustum's edges come from
    /// `StateGeomDbg::CreateFrustumWireframe`.
    static SegmentStripSection* CreateFrustumDump(const Frustum& frustum);
};

} // namespace svgeom
