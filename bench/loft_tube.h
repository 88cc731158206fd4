#pragma once
// The capped tube that the speed table sets beside another mesher's: a circle of radius 1 drawn as
// four quarter arcs, lofted over one knot interval to height 4, both ends covered.

#include "sectiontypes/lofted/loft_fixture.h"

#include <vector>

namespace svgeom::bench {

constexpr double kTubeRadius = 1.0;
constexpr double kTubeHeight = 4.0;
constexpr int kTubeIntervals = 1;
/// The curvature of a quarter arc that bulges out of the counter-clockwise profile.
constexpr double kQuarterArcCurvature = 1.0 / kTubeRadius;

/// The tube at `resolution`, meshed.
inline void BuildTube(C3DSection& section, int resolution)
{
    const std::vector<C2DPoint> corners = {C2DPoint(kTubeRadius, 0.0), C2DPoint(0.0, kTubeRadius),
                                           C2DPoint(-kTubeRadius, 0.0), C2DPoint(0.0, -kTubeRadius)};
    const std::vector<double> curvatures(corners.size(), kQuarterArcCurvature);
    test::BuildLoft(section, corners, curvatures, kTubeHeight, kTubeIntervals, resolution);
}

/// The resolutions that stand for the edge lengths 0.2, 0.05 and 0.02. An isotropic mesh of
/// equilateral triangles of those edges covers the tube's 10π with 1,912 / 29,692 / 183,032
/// triangles; of the resolutions tried around 1.65 over the edge (8–9, 30–35, 80–84), these
/// come closest: 2,122 / 29,422 / 189,114 triangles, +11% / −1% / +3%.
constexpr int kTubeResolutionCoarse = 9;
constexpr int kTubeResolutionMiddle = 34;
constexpr int kTubeResolutionFine = 81;

} // namespace svgeom::bench
