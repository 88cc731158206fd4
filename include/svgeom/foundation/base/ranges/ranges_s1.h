#pragma once
/// An angular interval that runs counter-clockwise from its start through its extent. It
/// defaults to the full turn [−π, π] and is full at an extent of 2π.

#include "ranges_r1.h"

namespace svgeom {

class RangeS1 : public RangeR1
{
public:
    RangeS1();
    /// From a counter-clockwise to b; an extent of exactly 2π is the full turn.
    RangeS1(double a, double b) { Set(a, b); }

    /// The start is kept as given, the end becomes start + the counter-clockwise extent.
    void Set(double a, double b) override;
    void SetFull() { SetFullAngle(); }
    /// The start angle.
    double GetA() const { return m_dMin; }
    /// The end angle, start + extent.
    double GetB() const { return m_dMax; }
    bool IsFull(double tol = kRangeTol) const;
    /// The angle lies on the interval within tol, whatever its turn.
    bool Contains(double angle, double tol = kRangeTol) const;
    /// The first common interval, counted counter-clockwise from this range's start, goes to
    /// pOut; false when they do not meet.
    bool Intersect(const RangeS1& other, RangeS1* pOut = nullptr) const;
    /// Two angles more than half a turn apart (by 1e-10) lie across the cut at ±π.
    static bool IsSingular(double a, double b);
};

} // namespace svgeom
