#pragma once
/// A real interval whose ends may each be open.

#include "ranges_r1.h"

namespace svgeom {

class RangeEx : public RangeR1
{
public:
    RangeEx() = default;
    RangeEx(double min, double max, bool bMinClosed = true, bool bMaxClosed = true)
        : RangeR1(min, max), m_bMinClosed(bMinClosed), m_bMaxClosed(bMaxClosed)
    {}

    void SetClosed(bool bMinClosed, bool bMaxClosed);
    bool IsMinClosed() const { return m_bMinClosed; }
    bool IsMaxClosed() const { return m_bMaxClosed; }

    /// x lies in the range: a closed end accepts values within tol of it, an open end refuses
    /// them.
    static bool In(const RangeEx& range, double x, double tol = kRangeTol);

private:
    bool m_bMinClosed = true;
    bool m_bMaxClosed = true;
};

} // namespace svgeom
