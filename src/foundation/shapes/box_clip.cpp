#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;

/// The parameters [enter, exit] of the line origin + t·direction inside the box widened by tol
/// (slab by slab); false when the line misses it.
bool ClipLine(const Box& box, const SMat& origin, const SMat& direction, double tol, double& enter, double& exit)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        const double lower = box.GetLimit(axis, true) - tol;
        const double upper = box.GetLimit(axis, false) + tol;
        const double d = direction[axis];
        if (d == 0.0) {
            if (origin[axis] < lower || origin[axis] > upper) {
                return false;
            }
            continue;
        }
        double t0 = (lower - origin[axis]) / d;
        double t1 = (upper - origin[axis]) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    return true;
}

SMat ClampInto(const Box& box, SMat p)
{
    for (int axis = 0; axis < kAxisCount; ++axis) {
        p[axis] = box.GetRange(axis).ToRange(p[axis]);
    }
    return p;
}

} // namespace

Box::EClip Box::IntersectSegment(const Segment& segment, SMat& p0, SMat& p1, double tol) const
{
    if (IsEmpty()) {
        return clipNone;
    }
    const SMat& start = segment.GetP();
    const SMat chord = segment.GetQ() - start;
    // Parameters are ratios of the chord here, so that a zero chord clips as a point.
    double enter = 0.0;
    double exit = 1.0;
    if (ClipLine(*this, start, chord, 0.0, enter, exit)) {
        p0 = start + enter * chord;
        p1 = start + exit * chord;
        if (p0.Dist(p1) > tol) {
            return clipPiece;
        }
    } else {
        // A segment that passes within tol touches the box at one point, brought onto it.
        enter = 0.0;
        exit = 1.0;
        if (!ClipLine(*this, start, chord, tol, enter, exit)) {
            return clipNone;
        }
    }
    p0 = ClampInto(*this, start + 0.5 * (enter + exit) * chord);
    p1 = p0;
    return clipPoint;
}

bool Box::GetRayInters(const Lineal& ray, SMat& out) const
{
    if (IsEmpty() || !ray.IsValid()) {
        return false;
    }
    double enter = -kNoValue;
    double exit = kNoValue;
    if (!ClipLine(*this, ray.GetOrigin(), ray.GetDirection(), 0.0, enter, exit) || exit < 0.0) {
        return false;
    }
    ray.GetPoint(enter >= 0.0 ? enter : exit, out);
    return true;
}

} // namespace svgeom
