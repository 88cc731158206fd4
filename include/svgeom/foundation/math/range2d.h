#pragma once
/// A 2D range: an x interval and a y interval.

#include "svgeom/foundation/base/ranges/ranges_r1.h"

namespace svgeom {

class Range2D
{
public:
    /// Empty on both axes.
    Range2D() = default;
    Range2D(double x0, double y0, double x1, double y1) : m_range{RangeR1(x0, x1), RangeR1(y0, y1)} {}

    RangeR1& GetRange(int axis) { return m_range[axis]; }
    const RangeR1& GetRange(int axis) const { return m_range[axis]; }
    void SetEmpty();
    bool IsEmpty() const { return m_range[0].IsEmpty() || m_range[1].IsEmpty(); }
    void Include(double x, double y);
    void Include(const Range2D& other);

    /// The length of the diagonal; 0 when empty.
    double GetDiagLength() const;
    /// Maps (u, v) from the range into the unit square, clamped into it with bClamp; an axis of
    /// zero width maps to 0.
    void ToUniQuad(double& u, double& v, bool bClamp) const;

private:
    RangeR1 m_range[2];
};

} // namespace svgeom
