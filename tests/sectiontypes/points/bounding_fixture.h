#pragma once
// Point clouds for the tests of fitted boxes and bounding shapes.

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <cmath>
#include <random>
#include <vector>

namespace svgeom::test {

/// The eight corners of the box [0, a] × [0, b] × [0, c].
inline std::vector<SMat> BoxCorners(double a, double b, double c)
{
    std::vector<SMat> corners;
    for (int i = 0; i < 8; ++i) {
        corners.emplace_back((i & 1) ? a : 0.0, (i >> 1 & 1) ? b : 0.0, (i >> 2 & 1) ? c : 0.0);
    }
    return corners;
}

/// `count` points spread over [−a, a] × [−b, b] × [−c, c], the same for every run.
inline std::vector<SMat> SpreadPoints(int count, double a, double b, double c, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<SMat> points;
    for (int i = 0; i < count; ++i) {
        const double x = unit(generator);
        const double y = unit(generator);
        const double z = unit(generator);
        points.emplace_back(a * x, b * y, c * z);
    }
    return points;
}

/// The points turned by `angle` about the axis (1, 1, 1) through the origin.
inline std::vector<SMat> Turned(std::vector<SMat> points, double angle)
{
    MFrame turn;
    turn.RotateLoc(angle, SMat(1.0, 1.0, 1.0));
    for (SMat& p : points) {
        turn.ToGlobal(p);
    }
    return points;
}

/// A frame turned a quarter about z and moved to (10, −4, 7): no shape may be fitted in local
/// coordinates by mistake.
inline MFrame PlacedFrame()
{
    MFrame frame;
    frame.Rotate(std::acos(0.0), 2);
    frame.TranslateGlob(SMat(10.0, -4.0, 7.0));
    return frame;
}

inline void FillCloud(PointArraySection& cloud, const std::vector<SMat>& points)
{
    for (const SMat& p : points) {
        cloud.AddPoint(p[0], p[1], p[2]);
    }
}

/// The cloud's points in global coordinates.
inline std::vector<SMat> GlobalPoints(PointArraySection& cloud)
{
    std::vector<SMat> points;
    for (int i = 0; i < cloud.GetPointCount(); ++i) {
        SMat p;
        cloud.GetArrayPoint(i, p, /*global=*/true);
        points.push_back(p);
    }
    return points;
}

} // namespace svgeom::test
