/*
 * Keeps a rectangle as two separate ranges, one for each coordinate, and converts points to ratios
 * within it.
 */
#include "svgeom/foundation/math/range2d.h"

#include <cmath>

namespace svgeom {

void Range2D::SetEmpty()
{
    m_range[0].SetEmpty();
    m_range[1].SetEmpty();
}

void Range2D::Include(double x, double y)
{
    m_range[0].Include(x);
    m_range[1].Include(y);
}

void Range2D::Include(const Range2D& other)
{
    m_range[0].Include(other.m_range[0]);
    m_range[1].Include(other.m_range[1]);
}

double Range2D::GetDiagLength() const
{
    // An empty rectangle has diagonal 0, and one of 3 by 4 has 5.
    return IsEmpty() ? 0.0 : std::hypot(m_range[0].GetLength(), m_range[1].GetLength());
}

void Range2D::ToUniQuad(double& u, double& v, bool bClamp) const
{
    u = m_range[0].GetRatio(u);
    v = m_range[1].GetRatio(v);
    // A ratio of 1.5 becomes 1 with bClamp and stays 1.5 without it.
    if (bClamp) {
        u = RangeR1::ToRange(0.0, 1.0, u);
        v = RangeR1::ToRange(0.0, 1.0, v);
    }
}

} // namespace svgeom
