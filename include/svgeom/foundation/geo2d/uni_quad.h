#pragma once
/// The unit square of a patch's parameters (u, v), with tolerance 1e-10.
///
/// Corners 0 (0, 0), 1 (0, 1), 2 (1, 1), 3 (1, 0); side i joins corners i and i + 1: side 0 is
/// u = 0, side 1 v = 1, side 2 u = 1, side 3 v = 0, and 4 names none.

#include "c2d_point.h"

#include <array>

namespace svgeom {

class UniQuad
{
public:
    static constexpr double kTolerance = 1e-10;
    static constexpr int kNoSide = 4;
    static constexpr int kNoCorner = -1;
    /// `GetPointLocation` answers.
    enum ELocation
    {
        eOutside = 0,
        eInside = 1,
        eOnSide = 2,
        eOnCorner = 3,
    };

    static ELocation GetPointLocation(const C2DPoint& p, double tol = kTolerance);
    /// Strictly inside, farther than `tol` from the border.
    static bool IsInsideOpen(const C2DPoint& p, double tol = kTolerance);
    /// The corner that p lies on, or `kNoCorner`.
    static int GetCorner(const C2DPoint& p, double tol = kTolerance);
    /// Corner i's parameters (i taken modulo 4).
    static void GetCorner(int i, C2DPoint& corner);
    /// The first side (in order 0 to 3) that p lies on within the square, or `kNoSide`.
    static int GetSide(const C2DPoint& p, double tol = kTolerance);
    /// The corners that side `side` joins, in its order.
    static void GetSideEnds(int side, C2DPoint& a, C2DPoint& b);
    /// Moves p onto the nearest point of the border and answers that side.
    static int ProjectToBorder(C2DPoint& p);
    /// Maps a point on a side of the neighbour across that side into this square by flipping the
    /// border coordinate (u → 1 − u on sides 0 and 2, v → 1 − v on sides 1 and 3); answers the
    /// side, and leaves a point that is on none.
    static int TransformParamToNeib(C2DPoint& p, double tol = kTolerance);
    /// Where the ray from `origin` along `direction` meets the border: the exit ahead first, then
    /// the meeting behind the origin when there is one; never the origin itself. Answers how many.
    static int GetRayIntersection(const C2DPoint& origin, const C2DPoint& direction, std::array<C2DPoint, 2>& points);
};

} // namespace svgeom
