#pragma once
/// A straight 2D element between two end points, and the base of the arc.
///
/// The end points are `C2DPoint` objects that neighbouring elements of a strip share. Which of them
/// the element creates is its creation mode (`ELineCreate`); only `eLineCreateOwnedEnds` makes the
/// element own and destroy them, otherwise the strip that holds the element owns its points.
/// Parameters along the element run from 0 at the first end to 1 at the second, as fractions of the
/// length.

#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/vertex2d.h"

#include <array>
#include <memory>
#include <vector>

namespace svgeom {

class Range2D;
class RangeMulti;
class RangeR1;

class CMLine : public Elemt
{
    SVGEOM_DECLARE_SERIAL(CMLine)

public:
    /// Where a point lies on an element.
    enum ELocn
    {
        eLocnBetween = 1,
        eLocnStart = 2,
        eLocnEnd = 3,
        eLocnOff = 5,
    };
    /// The kinds of element that `Create` makes.
    enum ESegmentType
    {
        eSegmentLine = 1,
        eSegmentArc = 2,
    };
    static constexpr int kElemType = eElemType2DLine;
    /// Distances below this count as zero.
    static constexpr double kTolerance = 1e-10;
    /// The slope answered for a vertical tangent, so that slopes stay finite.
    static constexpr double kMaxSlope = 1e12;

    CMLine() = default;
    explicit CMLine(ELineCreate mode);
    /// A line that owns its two ends, placed at `p` and `q`.
    CMLine(const C2DPoint& p, const C2DPoint& q);
    CMLine(const CMLine&) = delete;
    CMLine& operator=(const CMLine&) = delete;
    ~CMLine() override;

    /// A new line (`eSegmentLine`) or arc (`eSegmentArc`) with the ends that `mode` asks for; null
    /// for any other type.
    static std::unique_ptr<CMLine> Create(ELineCreate mode, int type);
    /// A new element of this one's kind with the ends that `mode` asks for.
    virtual std::unique_ptr<CMLine> Create(ELineCreate mode) const;

    C2DPoint* GetP() const { return m_pP; }
    C2DPoint* GetQ() const { return m_pQ; }
    /// Attach another end. An element that owns its ends destroys the one it lets go of.
    void SetP(C2DPoint* p);
    void SetQ(C2DPoint* q);
    /// The same as `SetQ`; replication calls it.
    void SetQRef(C2DPoint* q) { SetQ(q); }
    /// The mode the element was created with.
    ELineCreate GetAttribState() const { return m_eCreate; }
    bool OwnsEnds() const { return m_eCreate == eLineCreateOwnedEnds; }
    /// Both ends present; then their Cartesian values.
    bool GetEnds(C2DPoint& p, C2DPoint& q) const;
    /// Coordinate `coord` (0 or 1) of the first end, or of the second with `atEnd`; 0 without it.
    double GetEndCoord(bool atEnd, int coord) const;

    /// Swaps the direction, so that the ends exchange.
    virtual void Reverse();
    /// Marks the element initialised; true when it is usable (`IsValid`).
    bool Init() override;
    /// Both ends present with finite coordinates.
    bool IsValid() const override;
    const char* GetName() const override { return "2D Line"; }
    int GetElemType() const override { return kElemType; }
    /// Takes the element part and the modified flag of `src`; end points stay the same objects.
    bool Copy(const Elemt* src) override;
    /// `Copy`, then the ends of the line `src`: the same point objects, or copies of its own when
    /// `src` owns them. `ChangeClass` calls it on the new element.
    void CopyObject(const Elemt* src) override;
    /// Takes the modification-relevant state (the modified flag) of `other`.
    void CopyState(const CMLine& other) { SetModifiedFlag(other.IsModified()); }
    /// The element or, with `withEnds`, either of its end points is modified.
    bool IsModified(bool withEnds) const;
    using Elemt::IsModified;
    /// Marks the element modified when an end is; answers the element's flag.
    bool UpdateModifiedFlags();
    /// As `UpdateModifiedFlags()`, then with `clearEnds` the ends' flags are cleared.
    bool UpdateModifiedFlags(bool clearEnds);
    /// Makes the element straight before a merge; a line is already.
    virtual void MakeFlat() {}

    /// The signed curvature of the element's shape; 0 for a straight line.
    virtual double GetCurvature() const { return 0; }
    double GetChordLength() const;
    virtual double GetLength() const;
    /// The point at parameter t.
    virtual void GetPoint(double t, C2DPoint& point) const;
    /// The point at parameter t into xy[0], xy[1].
    void GetPoint(double t, double* xy) const;
    /// The unit tangent at parameter t, along the element's direction; zero for a zero chord.
    virtual void GetTangentAt(double t, C2DPoint& tangent) const;
    /// The unit normal on the right of the direction at parameter t.
    void GetRightHandNormalNatural(double t, C2DPoint& normal) const;
    /// The parameter of the foot of `point` on the carrier line (unclamped), with the foot itself.
    double FindPtToLineProjection(const C2DPoint& point, C2DPoint* foot = nullptr) const;
    /// Whether `point` lies on the element within `tol`.
    virtual bool Insident(const C2DPoint& point, double tol = kTolerance) const;
    /// Where `point` lies: at an end, between them or off the element.
    ELocn GetLocation(const C2DPoint& point, double tol = kTolerance) const;
    /// The unsigned distance from `point` to the element, negative on failure. With `strict` the
    /// foot must lie on the element (else −1); otherwise the distance is to the whole carrier
    /// (the line, or the arc's circle). `foot` receives the arc length from the first end and the
    /// unclamped parameter t with `footAsParam`, else the nearest point.
    virtual double Dist(const C2DPoint& point, C2DPoint* foot, bool footAsParam, bool strict) const;
    /// The intersections with the segment `line`, ends included and a tangency counted once,
    /// sorted by x; answers how many (0 to 2).
    virtual int Intersect(const CMLine& line, std::array<C2DPoint, 2>& points) const;

    /// The smallest and largest value of coordinate `coord` (0 or 1) over the element; `at`
    /// receives the other coordinate of that point.
    virtual double GetMinVal(int coord, double* at) const;
    virtual double GetMaxVal(int coord, double* at) const;
    /// The element's extent, bulge included; empty without ends.
    void GetRange(Range2D& range) const;

    /// The element with both ends at new places: 1 when it changed, 0 when not, −1 without ends.
    virtual EModsResult Modify(const C2DPoint& p, const C2DPoint& q);
    /// The element bent towards `point`; a straight line has no shape of its own and answers 0.
    virtual EModsResult Modify(const C2DPoint& point, bool push);

    /// Splits at parameter t: this element keeps the first part and ends at a new middle point,
    /// which starts the returned second part. Null when t is not strictly inside or an end is
    /// missing. For an element that owns its ends, the second part owns copies of its own.
    virtual std::unique_ptr<CMLine> BreakAt(double t);
    /// Splits at the foot of `point`.
    std::unique_ptr<CMLine> BreakAtPoint(const C2DPoint& point);

    /// x at the ends of ceil(length/step − 1e-9) equal pieces, strictly ascending, both ends
    /// included; false for a step that is not positive or an element without ends.
    bool Sample(double step, std::vector<double>& xs) const;
    /// The interior points of ceil(length/step − 1e-9) equal pieces with their right-hand normals;
    /// answers how many.
    int Sample(std::vector<Vertex2D>& samples, double step) const;

    /// The range of coordinate `coord` of the first end (`atStart`) or the second within which the
    /// element stays valid, the other coordinate and the other end fixed; in the end's polar
    /// coordinates unless `cartesian`. A straight line bounds nothing.
    virtual void GetEndCoordRange(int coord, bool atStart, bool cartesian, RangeR1& range) const;
    /// The x and y ranges of the first end (`atStart`) or the second.
    void GetEndRange(bool atStart, RangeMulti& range) const;
    /// The x and y ranges of the second end, which `next` starts at, as both elements allow.
    void GetConnectorRange(const CMLine* next, RangeMulti& range) const;
    /// Coordinate `coord` of the end at `atStart` as this element and `other`, which meets it there
    /// with its opposite end, both allow.
    void GetConnectorRange(int coord, bool atStart, const CMLine* other, bool cartesian, RangeR1& range) const;
    /// A strip's elements are not counted: dropping the strip's claim does nothing.
    void Release() {}

    void Serialize(CArchive& ar) override;

protected:
    /// The number of pieces that `Sample` cuts the element into, at most 65536.
    virtual int GetSampleCount(double step) const;

private:
    void CreateEnds(ELineCreate mode);
    void ReleaseEnd(C2DPoint* end);

    C2DPoint* m_pP = nullptr;
    C2DPoint* m_pQ = nullptr;
    ELineCreate m_eCreate = eLineCreateNoEnds;
};

} // namespace svgeom
