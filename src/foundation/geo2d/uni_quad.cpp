/*
 * Places points relative to the unit square: by region, corner or side, by moving them to the
 * border and by cutting a line with it. Corners run (0,0), (0,1), (1,1), (1,0), and side i goes
 * from corner i to corner i + 1. Sides 0 and 2 therefore have constant x, sides 1 and 3 constant
 * y, and the methods rely on this numbering.
 */
#include "svgeom/foundation/geo2d/uni_quad.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgeom {

namespace {

bool Near(double a, double b, double tol)
{
    return std::abs(a - b) <= tol;
}

bool InClosedSquare(const C2DPoint& p, double tol)
{
    return p.X() >= -tol && p.X() <= 1 + tol && p.Y() >= -tol && p.Y() <= 1 + tol;
}

} // namespace

UniQuad::ELocation UniQuad::GetPointLocation(const C2DPoint& p, double tol)
{
    if (!InClosedSquare(p, tol)) {
        return eOutside;
    }
    // Corners are tested before sides, because a point at a corner also lies on two sides.
    if (GetCorner(p, tol) != kNoCorner) {
        return eOnCorner;
    }
    return GetSide(p, tol) != kNoSide ? eOnSide : eInside;
}

bool UniQuad::IsInsideOpen(const C2DPoint& p, double tol)
{
    return p.X() > tol && p.X() < 1 - tol && p.Y() > tol && p.Y() < 1 - tol;
}

int UniQuad::GetCorner(const C2DPoint& p, double tol)
{
    for (int i = 0; i < 4; ++i) {
        C2DPoint corner;
        GetCorner(i, corner);
        if (Near(p.X(), corner.X(), tol) && Near(p.Y(), corner.Y(), tol)) {
            return i;
        }
    }
    return kNoCorner;
}

void UniQuad::GetCorner(int i, C2DPoint& corner)
{
    static constexpr double kCorners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The double remainder wraps negative numbers as well: -1 gives corner 3 and 4 gives corner 0,
    // so GetSideEnds works for side 3.
    const int k = ((i % 4) + 4) % 4;
    corner.SetAuto(kCorners[k][0], kCorners[k][1], false);
}

int UniQuad::GetSide(const C2DPoint& p, double tol)
{
    if (!InClosedSquare(p, tol)) {
        return kNoSide;
    }
    // Near a corner two sides match and the first one tested wins: (0,1) gives side 0 and (1,0)
    // gives side 2.
    if (Near(p.X(), 0, tol)) {
        return 0;
    }
    if (Near(p.Y(), 1, tol)) {
        return 1;
    }
    if (Near(p.X(), 1, tol)) {
        return 2;
    }
    if (Near(p.Y(), 0, tol)) {
        return 3;
    }
    return kNoSide;
}

void UniQuad::GetSideEnds(int side, C2DPoint& a, C2DPoint& b)
{
    GetCorner(side, a);
    GetCorner(side + 1, b);
}

int UniQuad::ProjectToBorder(C2DPoint& p)
{
    const double u = std::clamp(p.X(), 0.0, 1.0);
    const double v = std::clamp(p.Y(), 0.0, 1.0);
    // Distances to the sides 0 to 3 from the clamped point; the nearest side takes it.
    const std::array<double, 4> distance = {u, 1 - v, 1 - u, v};
    // For (0.3, 0.9) the distances are 0.3, 0.1, 0.7 and 0.9, so side 1 takes it at (0.3, 1). On a
    // tie the lowest side number wins.
    const int side = static_cast<int>(std::min_element(distance.begin(), distance.end()) - distance.begin());
    static constexpr std::array<double, 4> kBorder = {0, 1, 1, 0};
    const bool alongV = side == 0 || side == 2;
    p.SetAuto(alongV ? kBorder[side] : u, alongV ? v : kBorder[side], false);
    return side;
}

// Carries a border point over to the opposite side, so (0, 0.3) becomes (1, 0.3). The side
// returned is the one it left; a point on no side stays unchanged.
int UniQuad::TransformParamToNeib(C2DPoint& p, double tol)
{
    const int side = GetSide(p, tol);
    if (side == 0 || side == 2) {
        p.SetX(1 - p.X());
    } else if (side == 1 || side == 3) {
        p.SetY(1 - p.Y());
    }
    return side;
}

int UniQuad::GetRayIntersection(const C2DPoint& origin, const C2DPoint& direction, std::array<C2DPoint, 2>& points)
{
    // Clip the line origin + s·direction against the square (slabs), then keep the meetings ahead
    // of and behind the origin.
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        const double o = origin[axis];
        const double d = direction[axis];
        // A line parallel to this pair of sides either misses the square or puts no limit on s.
        if (d == 0) {
            if (o < -kTolerance || o > 1 + kTolerance) {
                return 0;
            }
            continue;
        }
        const double s0 = (0 - o) / d;
        const double s1 = (1 - o) / d;
        enter = std::max(enter, std::min(s0, s1));
        exit = std::min(exit, std::max(s0, s1));
    }
    // Limits that are still infinite mean a zero direction, which has no line to cut.
    if (!(enter <= exit) || !std::isfinite(enter) || !std::isfinite(exit)) {
        return 0;
    }
    // Turns the distance tolerance into a step of s, so that a meeting at the origin itself is
    // left out.
    const double sTol = kTolerance / std::max(direction.Norm(), kTolerance);
    int count = 0;
    auto add = [&](double s) {
        if (std::abs(s) > sTol) {
            points[count++] = origin + direction * s;
        }
    };
    // Ahead first: the exit when the origin is inside or the line leaves ahead; the entry when
    // the whole chord lies ahead.
    if (exit > sTol) {
        // From (0.5, 0.5) along (1, 0), enter is -0.5 and exit 0.5, so (1, 0.5) comes first and
        // (0, 0.5) second.
        add(enter > sTol ? enter : exit);
        if (enter > sTol && exit - enter > sTol) {
            add(exit);
        } else if (enter < -sTol) {
            add(enter);
        }
    } else {
        // Nothing lies ahead here, so the meeting nearer to the origin comes first; a chord
        // shorter than the tolerance gives one point at most.
        add(exit);
        if (exit - enter > sTol) {
            add(enter);
        }
    }
    return count;
}

} // namespace svgeom
