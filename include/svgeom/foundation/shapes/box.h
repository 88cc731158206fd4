#pragma once
/// An axis-aligned box: three axis ranges. A default box is empty; a flat box (zero width on an
/// axis) is a valid box.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/n3.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class C2DPoint;
class CArchive;
class Lineal;
class MFrame;
class Range2D;
class Segment;
struct SVBox;

/// The largest dimension of an empty box.
inline constexpr double kBoxEmptyDimension = -1.0;

class Box
{
public:
    /// What `IntersectSegment` finds of a segment.
    enum EClip
    {
        clipNone = 0,
        clipPoint = 1,
        clipPiece = 2
    };

    /// The empty box.
    Box() = default;
    /// The box from lower to upper corner.
    Box(const SMat& lower, const SMat& upper);
    virtual ~Box() = default;
    Box(const Box&) = default;
    Box& operator=(const Box&) = default;

    RangeR1& GetRange(int axis) { return m_range[axis]; }
    const RangeR1& GetRange(int axis) const { return m_range[axis]; }
    void SetRange(int axis, double min, double max) { m_range[axis].Set(min, max); }
    void SetRange(int axis, const RangeR1& range) { m_range[axis] = range; }
    /// Every axis becomes [min, max].
    void SetAll(double min, double max);
    /// Axes a and b take the x and y ranges of a 2D range; the third axis is left alone.
    void Set2D(int a, int b, const Range2D& rectangle);
    void Copy(const Box& other) { *this = other; }
    /// From and to the interfaces' record: its lower corner and upper corner.
    void Copy(const SVBox& record);
    void CopyTo(SVBox& record) const;

    void SetEmpty();
    /// Empty on any axis.
    bool IsEmpty() const;
    /// Not empty, with finite limits; with bNotPoint the box must also be more than a point.
    bool IsValid(bool bNotPoint = false) const;

    void Include(const SMat& p);
    void Include(const double* p) { Include(SMat(p)); }
    void Include(const Box& other);
    void Include(const Segment& segment);

    /// The lower (bLower) or upper end of an axis.
    double GetLimit(int axis, bool bLower) const;
    SMat GetLower() const;
    SMat GetUpper() const;
    void GetCenter(SMat& out) const;
    SMat GetCenter() const;
    /// Side lengths; zero on an empty axis.
    void GetDimensions(SMat& out) const;
    double GetDim(int axis) const { return m_range[axis].GetLength(); }
    /// The longest side; `kBoxEmptyDimension` for an empty box.
    double GetMaxDimension() const;
    double GetMinDimension() const;
    /// The length of the diagonal; 0 for an empty box.
    double GetSize() const;
    /// Corner i of 8: corners 0 to 3 go round the lower face of axis 2 counter-clockwise about
    /// +z, starting at the lower corner, and corner i + 4 lies above corner i.
    void GetCorner(int i, SMat& out) const;
    SMat GetCorner(int i) const;

    /// p lies in the box widened by tol.
    bool IsIn(const SMat& p, double tol = kGeomTol) const;
    /// Becomes the common part with other; false, and empty, when they do not meet.
    bool Intersect(const Box& other);
    /// The part of the segment inside the box: a piece longer than tol from p0 to p1 in the
    /// segment's direction; else a single point (p0 and p1, on the box) when the segment passes
    /// within tol; else none.
    EClip IntersectSegment(const Segment& segment, SMat& p0, SMat& p1, double tol = kGeomTol) const;
    /// Where the ray leaves its origin's side of the box: the first point at a non-negative
    /// parameter on the box's surface (the exit for an origin inside). False when it misses.
    bool GetRayInters(const Lineal& ray, SMat& out) const;
    /// The texture point of a point on the surface: the face that p lies nearest to (relative to
    /// the half sides) names an axis k; u and v are p's ratios along axes k + 1 and k + 2.
    void GetWrappingPoint(const SMat& p, C2DPoint& out) const;

    /// Widens the degenerate sides: a side of zero length grows about its centre to a tenth of
    /// the longest side, or to 1 when the box is a point. Nothing for an empty box.
    void Inflate();
    /// Becomes the axis-aligned bound of its eight corners taken from the frame's coordinates
    /// to global ones.
    void ToGlobal(const MFrame& frame);
    /// The number of cells of about cellSize along each axis (at least one), with the actual
    /// cell sides in pCellSides when given.
    void Setup(double cellSize, N3& counts, SMat* pCellSides) const;

    /// The archive form: lower corner, then upper corner, six doubles.
    void Serialize(CArchive& ar);

    friend bool operator==(const Box& a, const Box& b);

protected:
    RangeR1 m_range[3];
};

} // namespace svgeom
