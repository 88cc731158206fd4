#pragma once
/// A 2D polyline of straight lines and arcs joined at shared points: the strip template over
/// `CMLine` elements and `C2DPoint` connectors.
///
/// The strip owns its lines and points and destroys them with itself, except after `RemoveAll`,
/// which lets go of them. A line that owns its own ends (`eLineCreateOwnedEnds`) keeps them: the
/// strip never destroys those points.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/containers/strip.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/strip_posn.h"

namespace svgeom {

class PCExBase;
class SelectionItem;

namespace OG {
class MLineStrip;
} // namespace OG

class MLineStrip : public Strip<CMLine, C2DPoint>
{
public:
    /// The kinds of element that `AddPoint` appends, the same as `CMLine::Create` takes.
    enum EElementKind
    {
        eKindLine = CMLine::eSegmentLine,
        eKindArc = CMLine::eSegmentArc,
    };
    /// How a second closed strip lies against a first.
    enum ELocnStrip
    {
        eStripUndefined = 0,
        eStripApart = 1,
        eStripTouching = 2, ///< they meet, the second staying outside the first
        eStripIntersecting = 3,
        eStripInside = 4,   ///< the second within the first, perhaps touching it
        eStripContains = 5, ///< the first within the second
        eStripSame = 6,     ///< each lies on the other
    };
    /// Signed areas closer to zero than this give no orientation.
    static constexpr double kAreaTolerance = 1e-12;

    MLineStrip() = default;
    MLineStrip(const MLineStrip&) = delete;
    MLineStrip& operator=(const MLineStrip&) = delete;
    ~MLineStrip() override;

    /// Destroys every line and point that the strip owns and empties it.
    void ClearLists();
    void ClearAll() { ClearLists(); }

    /// Adds the point (x, y) at the tail, or at the head with `atHead`. The first point stands
    /// alone; each later one is reached by a new element of `kind` (`eKindLine`, `eKindArc`, the
    /// arc straight) from the strip's end. Null for a closed strip or an unknown kind.
    C2DPoint* AddPoint(double x, double y, int kind, bool atHead);
    C2DPoint* AddPoint(const C2DPoint& point, int kind) { return AddPoint(point.X(), point.Y(), kind, false); }
    /// Appends a line: a missing first end becomes the last point, a missing second end closes the
    /// strip on its first point. The curvature of an arc is taken as it is, even when impossible
    /// (`InitSafe` corrects it). False, and nothing taken, for null, a closed strip or a missing
    /// first end with no point to take.
    bool AddLine(CMLine* line);

    /// Initialises every line; true when all are valid.
    bool Init();
    /// Clamps impossible arc curvatures to a half circle, then `Init`.
    bool InitSafe();
    /// Moves a point of the strip to `target`, keeping the curvatures of the arcs that meet there,
    /// reduced to a half circle if need be. `push` saves the point and those arcs first. 1 when
    /// moved, 0 when already there, −1 for a point that the strip does not hold.
    EModsResult ModifyConnector(C2DPoint* point, const C2DPoint& target, bool push);
    using Strip::ModifyConnector;
    /// Sets the flag of every line.
    void SetModifiedFlag(bool modified);
    /// Moves every point by (dx, dy), each keeping its form.
    void Translate(double dx, double dy);

    /// The signed area of the strip closed by the chord from its last point to its first,
    /// arcs' segments included: positive counter-clockwise.
    double GetArea() const;
    /// 1 for a positive area, −1 for a negative one, 0 when it is degenerate.
    int GetOrientation() const;
    /// The inner angle at a point between its two elements: π at a smooth joint, less at a
    /// corner; π at an end of an open strip or for a point that the strip does not hold.
    double GetAngle(const C2DPoint* point) const;
    /// The intersection of `segment` with the strip nearest to the segment's first end; false when
    /// there is none.
    bool FindSegmentIntersection(const CMLine& segment, C2DPoint& nearest) const;
    /// The smallest and largest x and y over the lines, bulges included; false when empty.
    bool GetDimensions(double& xMin, double& xMax, double& yMin, double& yMax) const;
    /// The smallest distance between a point of this strip and one of `other`, with their list
    /// positions; 1e307 when either has none.
    double DistPtArray(const MLineStrip& other, POSITION* mine, POSITION* theirs) const;
    /// How many times the strip, closed by the chord from its last point to its first, winds
    /// counter-clockwise about `point`; arcs count with their bulges.
    int GetWinding(const C2DPoint& point) const;
    /// How the closed strip `b` lies against the closed strip `a`; `at` (when given) receives the
    /// first point where they meet. Strips are always taken as closed; the flag is not used.
    static ELocnStrip GetStripLocation(const MLineStrip& a, const MLineStrip& b, bool closed, C2DPoint* at);
    /// The position at the end of the last line.
    void GetEndPosn(StripPosn& position) const;
    /// The largest (with `max`) or smallest coordinate `axis` (0 or 1) of the strip's points; 0
    /// when it has none.
    double GetExtrPointCoord(int axis, bool max) const;
    /// Appends to `found` a new item for each point, then each line, within `tol` of `point`, in
    /// strip order; the caller owns the items. True when one was found.
    bool ListElementsAt(const C2DPoint& point, double tol, TWPtrListBase2<SelectionItem>& found) const;

    /// The points, the lines with their kinds and curvatures, the links between them and the
    /// closed state. Loading refuses links to points that do not exist.
    void Serialize(CArchive& ar) override;
    /// The same as child elements "Pt" and "Ln" of an element "MLS" of the current element.
    void PersistXML(PCExBase& pc);

    /// Becomes the legacy strip: its points, and its lines and arcs with their curvatures, closed
    /// when the legacy strip is. Impossible curvatures are clamped (`InitSafe`).
    void Copy(const OG::MLineStrip& legacy);
    /// Writes the points, lines and arcs into the legacy strip in place of its own.
    void CopyTo(OG::MLineStrip& legacy) const;

private:
    /// Lets go of the ends of lines that own them, so that clearing does not destroy them twice.
    void ForgetOwnedEnds();
};

} // namespace svgeom
