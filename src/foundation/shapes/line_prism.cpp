// The range along a rectangle's normal in which a line passes through the rectangle's prism.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/foundation/shapes/rectangle3d.h"

#include <algorithm>
#include <utility>

namespace svgeom {

namespace {

/// Clips the parameter interval [t0, t1] of p + t·d (t in [0, 1]) to lo ≤ p + t·d ≤ hi along one
/// coordinate; false when nothing is left.
bool ClipToSlab(double p, double d, double lo, double hi, double& t0, double& t1)
{
    if (d == 0.0) {
        return p >= lo && p <= hi;
    }
    double enter = (lo - p) / d;
    double leave = (hi - p) / d;
    if (enter > leave) {
        std::swap(enter, leave);
    }
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    return t0 <= t1;
}

} // namespace

bool Line::GetPrizmIntersectionRange(const Rectangle3D& rect, RangeR1& range) const
{
    std::vector<SMat> points;
    GetPolyline(points);
    const RangeR1& xRange = rect.GetRange(0);
    const RangeR1& yRange = rect.GetRange(1);
    if (points.empty() || xRange.IsEmpty() || yRange.IsEmpty()) {
        return false;
    }
    for (SMat& point : points) {
        rect.GetFrame().ToLocal(point);
    }
    RangeR1 found;
    auto include = [&](const SMat& a, const SMat& b) {
        const SMat d = b - a;
        double t0 = 0.0;
        double t1 = 1.0;
        if (ClipToSlab(a[0], d[0], xRange.GetMin(), xRange.GetMax(), t0, t1) &&
            ClipToSlab(a[1], d[1], yRange.GetMin(), yRange.GetMax(), t0, t1)) {
            found.Include(a[2] + t0 * d[2]);
            found.Include(a[2] + t1 * d[2]);
        }
    };
    if (points.size() == 1) {
        include(points[0], points[0]);
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        include(points[i - 1], points[i]);
    }
    if (found.IsEmpty()) {
        return false;
    }
    range = found;
    return true;
}

} // namespace svgeom
