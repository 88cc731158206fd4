#pragma once
/// `Capsule2DOriented`, the outline of a capsule in a plane: the points within a radius of a
/// segment.

#include "svgeom/foundation/geo2d/c2d_point.h"

namespace svgeom {

class Capsule2DOriented
{
public:
    /// A point at the origin with radius 0.
    Capsule2DOriented() = default;
    Capsule2DOriented(const C2DPoint& start, const C2DPoint& end, double radius)
        : m_start(start), m_end(end), m_dRadius(radius)
    {}

    const C2DPoint& GetStart() const { return m_start; }
    const C2DPoint& GetEnd() const { return m_end; }
    double GetRadius() const { return m_dRadius; }
    /// Scales the capsule by `factor` about the middle of its segment.
    void Scale(double factor);
    /// The distance from `point` to the segment is below the radius, or with `bStrict` false at
    /// most the radius.
    bool IsIn(const C2DPoint& point, bool bStrict) const;

private:
    double SegmentDistance(const C2DPoint& point) const;

    C2DPoint m_start;
    C2DPoint m_end;
    double m_dRadius = 0.0;
};

} // namespace svgeom
