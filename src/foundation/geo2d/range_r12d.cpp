/*
 * Treats a rectangle as two ranges, x on axis 0 and y on axis 1, and combines tests on each axis
 * into one answer. Intersection and containment are both false as soon as either rectangle is
 * empty. SetLength resizes one axis and can scale the other to match.
 */
#include "svgeom/foundation/geo2d/range_r12d.h"

#include "svgeom/foundation/base/pcex_base.h"

#include <algorithm>

namespace svgeom {

double RangeR12D::GetMaxDimension() const
{
    if (IsEmpty()) {
        // Minus one tells an empty rectangle from one that is a single point, whose largest
        // dimension is 0.
        return -1;
    }
    return std::max(GetRange(0).GetLength(), GetRange(1).GetLength());
}

bool RangeR12D::IsInOpen(double x, double y, double tol) const
{
    const RangeR1& xs = GetRange(0);
    const RangeR1& ys = GetRange(1);
    // A positive tolerance shrinks the rectangle, and points exactly on the shrunken border are
    // outside.
    return x > xs.GetMin() + tol && x < xs.GetMax() - tol && y > ys.GetMin() + tol && y < ys.GetMax() - tol;
}

bool RangeR12D::IsOpenIntersection(const RangeR12D& other, double margin) const
{
    if (IsEmpty() || other.IsEmpty()) {
        return false;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const RangeR1& a = GetRange(axis);
        const RangeR1& b = other.GetRange(axis);
        // Both sides grow by the margin, so a gap counts as an intersection while it is below
        // twice the margin. With margin 0, rectangles that only share an edge do not intersect.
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
    for (int axis = 0; axis < 2; ++axis) {
        const RangeR1& mine = GetRange(axis);
        const RangeR1& theirs = other.GetRange(axis);
        if (!mine.In(theirs.GetMin(), tol) || !mine.In(theirs.GetMax(), tol)) {
            return false;
        }
    }
    return true;
}

void RangeR12D::SetLength(int axis, double length, int anchor, bool keepAspect)
{
    RangeR1& range = GetRange(axis);
    if (range.IsEmpty()) {
        return;
    }
    // The old length and ends are read first, because Set overwrites them and the aspect scaling
    // still needs the old length.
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
        // The other axis scales about its centre whatever the anchor: halving a length of 4 to 2
        // turns 0 to 10 into 2.5 to 7.5.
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
    double x0 = GetRange(0).GetMin();
    double x1 = GetRange(0).GetMax();
    double y0 = GetRange(1).GetMin();
    double y1 = GetRange(1).GetMax();
    const bool read = pc.PersistDouble("X0", x0) && pc.PersistDouble("X1", x1) && pc.PersistDouble("Y0", y0) &&
                      pc.PersistDouble("Y1", y1);
    // The ranges change only once all four values have been read, so a partial read leaves them
    // alone.
    if (read && pc.IsLoading()) {
        GetRange(0).Set(x0, x1);
        GetRange(1).Set(y0, y1);
    }
    pc.PopElement();
    return element;
}

} // namespace svgeom
