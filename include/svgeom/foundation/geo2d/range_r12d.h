#pragma once
/// An axis-parallel rectangle of the plane: the 2D range with the rectangle's own tests and its
/// XML form.

#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/math/range2d.h"

namespace svgeom {

class PCExBase;

class RangeR12D : public Range2D
{
public:
    /// Which point of a range stays where it is when `SetLength` changes its length.
    enum EAnchor
    {
        eAnchorMin = 0,
        eAnchorCentre = 1,
        eAnchorMax = 2,
    };

    /// Empty.
    RangeR12D() = default;
    RangeR12D(double x0, double y0, double x1, double y1) : Range2D(x0, y0, x1, y1) {}

    /// The larger side; negative when empty.
    double GetMaxDimension() const;
    /// Strictly inside: farther than `tol` from every side.
    bool IsInOpen(double x, double y, double tol = kRangeTol) const;
    /// Whether the rectangles overlap when both are widened by `margin`.
    bool IsOpenIntersection(const RangeR12D& other, double margin) const;
    /// Whether `other` lies within this rectangle (within `tol`).
    bool Contains(const RangeR12D& other, double tol = kRangeTol) const;
    /// Gives the range of `axis` the length `length`, keeping `anchor` in place; with
    /// `keepAspect` the other axis is scaled by the same factor about its centre.
    void SetLength(int axis, double length, int anchor, bool keepAspect);

    /// Writes or reads the four limits in a child element "R2D" of the current element, which
    /// is answered (none when it is missing on loading).
    XmlElement PersistXML(PCExBase& pc);

    bool operator==(const RangeR12D& other) const
    {
        return GetRange(0) == other.GetRange(0) && GetRange(1) == other.GetRange(1);
    }
};

} // namespace svgeom
