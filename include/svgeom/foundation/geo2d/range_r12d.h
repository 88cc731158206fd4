#pragma once
/// An axis-parallel rectangle of the plane: an x range and a y range.

#include "svgeom/foundation/base/ranges_r1.h"
#include "svgeom/foundation/base/xml_document.h"

namespace svgeom {

class PCExBase;

class RangeR12D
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
    RangeR12D(double x0, double x1, double y0, double y1) : m_x(x0, x1), m_y(y0, y1) {}
    virtual ~RangeR12D() = default;
    RangeR12D(const RangeR12D&) = default;
    RangeR12D& operator=(const RangeR12D&) = default;

    RangeR1& GetRange(int axis) { return axis == 0 ? m_x : m_y; }
    const RangeR1& GetRange(int axis) const { return axis == 0 ? m_x : m_y; }
    void Set(double x0, double x1, double y0, double y1);
    void SetEmpty();
    bool IsEmpty() const { return m_x.IsEmpty() || m_y.IsEmpty(); }
    void Include(double x, double y);

    /// The larger side; negative when empty.
    double GetMaxDimension() const;
    /// Strictly inside: farther than `tol` from every side.
    bool IsInOpen(double x, double y, double tol = kRangeTol) const;
    /// Whether the rectangles overlap when both are widened by `margin`.
    bool IsOpenIntersection(const RangeR12D& other, double margin) const;
    /// Whether `other` lies within this rectangle (within `tol`).
    bool Contains(const RangeR12D& other, double tol = kRangeTol) const;
    /// Maps (u, v) from this rectangle into the unit square; with `clamp`, into [0, 1]. A side of
    /// zero width maps to 0.
    void ToUniQuad(double& u, double& v, bool clamp) const;
    /// Gives the range of `axis` the length `length`, keeping `anchor` in place; with
    /// `keepAspect` the other axis is scaled by the same factor about its centre.
    void SetLength(int axis, double length, int anchor, bool keepAspect);

    /// Writes or reads the four limits in a child element "R2D" of the current element, which
    /// is answered (none when it is missing on loading).
    XmlElement PersistXML(PCExBase& pc);

    bool operator==(const RangeR12D& other) const { return m_x == other.m_x && m_y == other.m_y; }

private:
    RangeR1 m_x;
    RangeR1 m_y;
};

} // namespace svgeom
