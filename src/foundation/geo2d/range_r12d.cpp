#include "svgeom/foundation/geo2d/range_r12d.h"

#include "svgeom/foundation/base/pcex_base.h"

#include <algorithm>

namespace svgeom {

void RangeR12D::Set(double x0, double x1, double y0, double y1)
{
    m_x.Set(x0, x1);
    m_y.Set(y0, y1);
}

void RangeR12D::SetEmpty()
{
    m_x.SetEmpty();
    m_y.SetEmpty();
}

void RangeR12D::Include(double x, double y)
{
    m_x.Include(x);
    m_y.Include(y);
}

double RangeR12D::GetMaxDimension() const
{
    if (IsEmpty()) {
        return -1;
    }
    return std::max(m_x.GetLength(), m_y.GetLength());
}

bool RangeR12D::IsInOpen(double x, double y, double tol) const
{
    return x > m_x.GetMin() + tol && x < m_x.GetMax() - tol && y > m_y.GetMin() + tol && y < m_y.GetMax() - tol;
}

bool RangeR12D::IsOpenIntersection(const RangeR12D& other, double margin) const
{
    if (IsEmpty() || other.IsEmpty()) {
        return false;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const RangeR1& a = GetRange(axis);
        const RangeR1& b = other.GetRange(axis);
        if (a.GetMin() - margin >= b.GetMax() + margin || b.GetMin() - margin >= a.GetMax() + margin) {
            return false;
        }
    }
    return true;
}

bool RangeR12D::Contains(const RangeR12D& other, double tol) const
{
    if (IsEmpty() || other.IsEmpty()) {
        return false;
    }
    return m_x.In(other.m_x.GetMin(), tol) && m_x.In(other.m_x.GetMax(), tol) && m_y.In(other.m_y.GetMin(), tol) &&
           m_y.In(other.m_y.GetMax(), tol);
}

void RangeR12D::ToUniQuad(double& u, double& v, bool clamp) const
{
    u = m_x.GetRatio(u);
    v = m_y.GetRatio(v);
    if (clamp) {
        u = std::clamp(u, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
    }
}

void RangeR12D::SetLength(int axis, double length, int anchor, bool keepAspect)
{
    RangeR1& range = GetRange(axis);
    if (range.IsEmpty()) {
        return;
    }
    const double old = range.GetLength();
    const double min = range.GetMin();
    const double max = range.GetMax();
    switch (anchor) {
    case eAnchorMin:
        range.Set(min, min + length);
        break;
    case eAnchorMax:
        range.Set(max - length, max);
        break;
    default:
        range.Set((min + max - length) / 2, (min + max + length) / 2);
        break;
    }
    RangeR1& other = GetRange(1 - axis);
    if (keepAspect && old > 0 && !other.IsEmpty()) {
        const double centre = (other.GetMin() + other.GetMax()) / 2;
        const double half = other.GetLength() * length / old / 2;
        other.Set(centre - half, centre + half);
    }
}

XmlElement RangeR12D::PersistXML(PCExBase& pc)
{
    const XmlElement element = pc.PersistElement("R2D", true);
    if (!element) {
        return element;
    }
    double x0 = m_x.GetMin();
    double x1 = m_x.GetMax();
    double y0 = m_y.GetMin();
    double y1 = m_y.GetMax();
    const bool read = pc.PersistDouble("X0", x0) && pc.PersistDouble("X1", x1) && pc.PersistDouble("Y0", y0) &&
                      pc.PersistDouble("Y1", y1);
    if (read && pc.IsLoading()) {
        Set(x0, x1, y0, y1);
    }
    pc.PopElement();
    return element;
}

} // namespace svgeom
