#pragma once
/// A 2D corner: an apex (point 1) and two sides, the rays from it through point 0 (side 0) and
/// through point 2 (side 1). It is the cross-section of two faces that meet at an edge. The
/// corner's interior is swept from side 1 to side 0 counter-clockwise, or clockwise for a corner
/// of the opposite orientation.

#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include <array>

namespace svgeom {

class Corner2D
{
public:
    static constexpr double kTolerance = 1e-10;
    /// The side index of a segment that lies along neither side.
    static constexpr int kNoSide = 2;
    /// Where a point lies.
    enum ELocn
    {
        eLocnUndefined = 0,
        eLocnInside = 1,
        eLocnOnSide = 2,
        eLocnOnApex = 3,
        eLocnOutside = 4,
    };
    /// Where a segment lies: as its points, or crossing a side.
    enum ESegmLocn
    {
        eSegmUndefined = 0,
        eSegmInside = 1,
        eSegmOnSide = 2,
        eSegmOutside = 3,
        eSegmCrossing = 7,
    };
    /// How a second corner with the same apex lies against a first; below `eCornerOverlap` the
    /// two share their region's boundary or nest.
    enum ECornerLocn
    {
        eCornerUndefined = 0,
        eCornerSame = 1,
        eCornerInside = 2,
        eCornerContains = 3,
        eCornerOverlap = 4,
        eCornerApart = 5,
    };

    /// A corner whose interior turns counter-clockwise (`orientation` ≥ 0) or clockwise.
    explicit Corner2D(int orientation = 1) : m_bCounterClockwise(orientation >= 0) {}

    void SetPoint(int i, double x, double y);
    const C2DPoint& GetPoint(int i) const { return m_points[static_cast<std::size_t>(i)]; }
    /// The inner angle of the corner, in [0, 2π); 0 when a side has no direction.
    double GetAngle() const;

    ELocn GetPointLocation(const C2DPoint& p, double tol = kTolerance) const;
    /// Where the segment lies; `side` (when given) receives the side it lies along or touches
    /// (0 or 1), else `kNoSide`; `touch` (when given) the end that lies on a side.
    ESegmLocn GetSegmentLocation(const CMLine& line, int* side, C2DPoint* touch) const;
    /// How the region of `b` lies against that of `a`; undefined when either is degenerate.
    static ECornerLocn GetCornerLocation(const Corner2D& a, const Corner2D& b);

private:
    /// The side that p lies on (0, 1), `kNoSide` for none.
    int GetSideOf(const C2DPoint& p, double tol) const;
    /// The turn from side 1 to the direction of p, in the interior's sense, in [0, 2π).
    double SweepTo(const C2DPoint& p) const;

    std::array<C2DPoint, 3> m_points{};
    bool m_bCounterClockwise = true;
};

} // namespace svgeom
