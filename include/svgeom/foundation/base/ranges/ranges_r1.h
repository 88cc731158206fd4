#pragma once
/// A real interval [min, max]. The empty one is (1e307, −1e307) and contains nothing. An
/// external range stands for the values outside its interior (a radius range made from a
/// curvature range, for example).

#include "svgeom/foundation/base/zero_tolerance.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

/// The limits of the empty range.
inline constexpr double kRangeEmptyMin = 1e307;
inline constexpr double kRangeEmptyMax = -1e307;
/// The tolerance of the range tests unless a caller gives one.
inline constexpr double kRangeTol = kZeroTolerance;

class RangeR1
{
public:
    /// The empty range.
    RangeR1() = default;
    RangeR1(double min, double max) : m_dMin(min), m_dMax(max) {}
    virtual ~RangeR1() = default;
    RangeR1(const RangeR1&) = default;
    RangeR1& operator=(const RangeR1&) = default;

    virtual void Set(double min, double max);
    void Get(double& min, double& max) const;
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }
    void SetEmpty() { Set(kRangeEmptyMin, kRangeEmptyMax); }
    /// Empty again, and not external.
    void Reset();
    bool IsEmpty() const { return m_dMin > m_dMax; }
    /// The whole turn [−π, π].
    void SetFullAngle();
    void SetExternal(bool bExternal) { m_bExternal = bExternal; }
    bool IsExternal() const { return m_bExternal; }

    /// Grows to hold x, or another range; an empty range holds only x afterwards.
    void Include(double x);
    void Include(const RangeR1& other);
    /// Not empty and no wider than tol.
    bool IsSingleton(double tol = kRangeTol) const;
    /// Both limits equal min and max within tol.
    bool Is(double min, double max, double tol = kRangeTol) const;
    /// max − min; 0 when empty.
    double GetLength() const;
    double GetDiff() const { return GetLength(); }
    /// How far the point at ratio r1 lies beyond the point at ratio r2: GetPoint(r1) − GetPoint(r2).
    double GetDiff(double r1, double r2) const { return GetPoint(r1) - GetPoint(r2); }
    /// The point at ratio r: min at 0, max at 1.
    double GetPoint(double r) const { return m_dMin + r * (m_dMax - m_dMin); }
    /// Point k of n equal steps: min at 0, max at n.
    double GetPoint(int k, int n) const;
    /// Where x lies as a ratio of the width; 0 for a range of zero width. Inline, as grids ask it
    /// for every point they place.
    double GetRatio(double x) const
    {
        const double width = m_dMax - m_dMin;
        return width > 0.0 ? (x - m_dMin) / width : 0.0;
    }
    /// The bin of x among n equal bins, clamped into 0 .. n − 1; 0 for zero width.
    int GetSegment(double x, int n) const
    {
        if (n <= 1) {
            return 0;
        }
        const double ratio = GetRatio(x);
        if (!(ratio > 0.0)) {
            return 0;
        }
        // Below n - 1 the positive scaled ratio truncates to its floor, without a call.
        const double scaled = ratio * n;
        return scaled >= n - 1 ? n - 1 : static_cast<int>(scaled);
    }
    int GetSegm(double x, int n) const { return GetSegment(x, n); }
    /// Point i of n samples that crowd towards the start (bAtStart) or the end, where an arc
    /// patch becomes singular; the first sample is that end itself.
    double GetArcSingilarSamplingPt(int i, int n, bool bAtStart) const;

    /// min − tol ≤ x ≤ max + tol; for an external range, x lies outside the interior shrunk by tol.
    bool In(double x, double tol = kRangeTol) const;
    /// x lies between a and b within tol, whichever is the larger. Inline: the axial functions ask
    /// it at every evaluation.
    static bool In(double x, double a, double b, double tol = kRangeTol)
    {
        return x >= std::min(a, b) - tol && x <= std::max(a, b) + tol;
    }
    /// x within tol of either limit.
    bool IsEnd(double x, double tol = kRangeTol) const;
    /// This range lies wholly above other.
    bool IsAfter(const RangeR1& other) const { return !IsEmpty() && !other.IsEmpty() && m_dMin > other.m_dMax; }
    /// x clamped into the range (an empty range leaves it).
    double ToRange(double x) const;
    /// x clamped between a and b, whichever is the larger.
    static double ToRange(double a, double b, double x);

    /// Becomes the intersection with other; false, and empty, when they do not meet.
    bool Intersect(const RangeR1& other);
    /// The reciprocal range: limits 1/max and 1/min in order, 1e307 standing for 1/0.
    void Invert();
    /// This range without gap: 0, 1 or 2 pieces written to pieces[0..1]; answers their count.
    int Subtract(const RangeR1& gap, RangeR1* pieces) const;

    friend bool operator==(const RangeR1& a, const RangeR1& b)
    {
        return a.m_dMin == b.m_dMin && a.m_dMax == b.m_dMax && a.m_bExternal == b.m_bExternal;
    }

protected:
    double m_dMin = kRangeEmptyMin;
    double m_dMax = kRangeEmptyMax;
    bool m_bExternal = false;
};

} // namespace svgeom
