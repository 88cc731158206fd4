#pragma once
/// A polyline over mesh vertices: a chain of plain mesh edges (the elements) joined at vertices
/// (the connectors), open or closed. The strip owns neither its edges nor its vertices except
/// where an operation says so (`Clear`, `ClearAll` and the building operations). An edge with a
/// topological layer records its element position when the strip places it with `AddSegment` or
/// `SetSegmentAt`.

#include "svgeom/foundation/base/sv_pair.h"
#include "svgeom/foundation/containers/strip.h"
#include "svgeom/foundation/geo2d/strip_posn.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/foundation/shapes/object_oriented.h"
#include "svgeom/foundation/shapes/s2.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "vertex_segment_base.h"

namespace svgeom {

class Box;
class IntersInfo;
class PCEx;
class VertexListBase;
class MFrame;
class MLineStrip;
class PointArraySection;
class SampledLine;
class SegmentStripS2;
class SimplexEx;

class VertexStrip : public Strip<VertexSegmentBase, Vertex>
{
public:
    /// The distance below which two strips' connectors are the same point.
    static constexpr double kSameGeomTolerance = 1e-5;
    /// Opposite directions within this make a return point.
    static constexpr double kOppositeTolerance = 1e-6;
    /// A connector farther than this from a frame's plane does not lie in it.
    static constexpr double kPlaneTolerance = 1e-8;
    /// Lengths below this are zero; a distance below it ends a search.
    static constexpr double kTolerance = 1e-10;
    /// The answer of a distance to nothing.
    static constexpr double kNoDistance = 1e307;

    VertexStrip() = default;
    explicit VertexStrip(bool bPositive) : m_bPositive(bPositive) {}
    /// The two lists' nodes only.
    ~VertexStrip() override = default;

    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// Destroys an edge through its virtual destructor.
    void DeleteElement(VertexSegmentBase* e) override { delete e; }
    VertexSegmentBase* GetAtVirt(POSITION pos) const override { return GetAt(pos); }
    /// Replaces two consecutive edges that are sides of one triangle by its third side.
    virtual void Strighten();
    /// The edge that ends at v; none in this class.
    virtual VertexSegmentBase* FindSegmEnd(Vertex*, bool) { return nullptr; }

    // Building.
    /// Appends e at the tail; the flag has no effect. None for none.
    POSITION AddElem(VertexSegmentBase* e, bool);
    /// Adds e at the tail (bTail) or the head, turned to continue the strip; none when e is
    /// already the element at that end.
    POSITION AddElemOriented(VertexSegmentBase* e, bool bTail);
    /// Appends e to the element list only; e's layer records the new position.
    POSITION AddSegment(VertexSegmentBase* e);
    void SetSegmentAt(POSITION pos, VertexSegmentBase* e);
    /// A new vertex at p, joined to the last connector by a new edge.
    void AddPoint(const SMat& p);
    /// New vertices and edges along at least two points, behind the present elements.
    void CopyPointStrip(const CArray<SMat>& pts);
    /// Copies of the edges, turned to form a chain in array order; no connectors.
    void CopyArray(const CTypedPtrArray<CObArray, VertexSegmentBase*>& arr);
    void CopyTo(SampledLine* sl) const;
    /// Replaces both lists, without destroying anything, by the mesh vertices nearest the surface
    /// points of pts, a vertex repeated in a row listed once: a point strip.
    void DefineSnapToVerticesCore(CPtrList* pts);
    /// The XML form: the closed flag and the connectors as indices into vl. A loaded strip has no
    /// elements until they are built.
    static void Persist(PCEx& pc, VertexListBase& vl, VertexStrip*& pStrip);

    // Emptying.
    /// Destroys the edges (bSegments) and releases or destroys the vertices (bVertexes), each
    /// once, then empties both lists.
    void Clear(bool bSegments, bool bVertexes, bool bRelease);
    /// Destroys every edge and vertex once and empties both lists.
    void ClearAll();
    /// With bStrip the edges' layers forget their element positions.
    void ClearPositions(bool, bool bStrip);
    /// The edges' layers forget their triangles.
    void ClearSides();

    // Orientation.
    /// Turns edges so that each starts where the one before ends.
    void Align();
    void ReverseSegments();
    /// Each connector with a twin vertex is replaced by it.
    void SwapVertices();
    /// Each layer from from to to makes x's triangle its positive one.
    void MakePositive(const SimplexEx* x, bool bFirst, POSITION from, POSITION to);
    bool IsPositive() const { return m_bPositive; }

    // Ends, neighbours and points.
    /// The first or last vertex, by the end positions when they are set.
    Vertex* GetEndVtx(bool bFirst) const;
    Vertex* GetP() const { return GetEndVtx(true); }
    Vertex* GetQ() const { return GetEndVtx(false); }
    void SetEnds(POSITION first, POSITION last);
    POSITION GetEnd(bool bFirst) const { return m_posEnds[bFirst ? 0 : 1]; }
    VertexSegmentBase* FindSegmEndPos(POSITION pos, bool b);
    /// The element at pos; pos moves on, to the head after the tail.
    VertexSegmentBase* GetNextCyclic(POSITION& pos) const;
    VertexSegmentBase* GetNextCyclic(POSITION& pos, bool bFwd) const;
    VertexSegmentBase* GetPrevCyclic(POSITION& pos) const;
    bool GetPoint(POSITION pos, SMat& out) const;
    /// The connectors in order, each gaining a reference.
    void GetVertices(CPtrArray* arr) const;
    void GetBoundingBox(Box& box);
    /// Every edge has a layer on the border.
    bool IsEdge() const;
    bool IsInternal() const;

    // Local geometry at a connector.
    /// The segment from the connector at pos to the next (bFwd) or previous one, taken from the
    /// connector before at an open end; false when there is none.
    bool GetSegment(POSITION pos, Segment& seg, bool bFwd) const;
    bool GetTangent(POSITION pos, Lineal& line, bool bFwd) const;
    bool GetCornerSide(POSITION pos, bool bFwd, SMat& out) const;
    /// The connector that ends the shortest (or longest) gap; none below two connectors.
    POSITION GetShortestSegment(bool bShortest, double* pLen) const;
    /// Whether every connector lies inside `shape`: only a location query over all connectors
    /// (`bAll`) is answered, `eLocnInside` when the shape answers 1 for each connector (also for
    /// none), else `eLocnUndefined`.
    ObjectOriented::ELocn GetLocationWRT(const ObjectOriented& shape, QCObj::EQueryType query, bool bAll) const;

    // Positions along the strip.
    double GetLengthAt(const StripPosnBase& r) const;
    void UpdateLength(StripPosnBase& r, bool bForce) const;
    void GetClosedStripPosition(double angle, StripPosnBase& r) const;
    /// A record at an element's end moves to the start of the next element.
    void Normalise(StripPosnBase& r) const;
    void GetPoint(StripPosnBase& r, SMat& out, bool bStore) const;
    double GetDist(const SMat& p, StripPosnBase* r) const;
    double Dist(const TWPtrList<Vertex>& vertexes, StripPosnBase* r, POSITION* pPos) const;
    double Dist(const Lineal& line, StripPosnBase* r) const;
    /// r[0] on this strip and r[1] on other receive the nearest approach.
    double Dist2(const VertexStrip& other, StripPosnBase* const r) const;

    // Comparison and search.
    /// The first connector from start nearer than tol to xyz (farther with bFarther); none.
    POSITION FindByVal(const double* xyz, bool bFromTail, POSITION* pElem, double tol, POSITION start, bool bFarther,
                       bool bWrap) const;
    POSITION FindByVal(const Vertex* v, bool bFromTail, POSITION* pElem, double tol, POSITION start, bool bFarther,
                       bool) const;
    /// Whether the strip crosses or touches the triangle of x, the first such element in info.
    bool GetFirstIntersection(SimplexEx* x, IntersInfo& info) const;
    bool FindCoinsidingVtxGeom(const VertexStrip* other, double tol, SVPair<POSITION>& pair) const;
    /// Both strips pass through the same points in the same order, from end to end.
    bool IsSameGeom(const VertexStrip* other, SVPair<POSITION>& pair) const;
    bool IsSameGeometry(const VertexStrip* other) const;
    /// The element of a closed strip where it turns straight back; none.
    POSITION FindGeomReturnPoint(bool bLimit) const;

    // Projection.
    /// The connectors in f's local coordinates as a 2D strip; false when one leaves f's plane.
    bool Project(const MFrame& f, MLineStrip& ls, bool bLink, bool) const;
    /// The connectors as directions from centre, joined by arcs; an arc whose plane its ends leave
    /// open takes the reversed face normal of the triangle along the matching edge.
    void ProjectS2(const SMat& centre, SegmentStripS2& out, S2::EGrade grade) const;

    // Display as a debug section: these need the section types above this floor and are defined
    // beside them.
    /// A polyline section of the strip (with an arrowhead at its end when bPointer), or a point
    /// section when it has no elements and no polyline is asked for; the caller owns it.
    PointArraySection* CreateSection(BYTE pointSize, bool bPointer, bool bPolyline, float* pColor);
    /// `CreateSection` with point size 5, named after the strip.
    PointArraySection* CreateDump(bool bPointer, bool bPolyline, float* pColor);
    /// `CreateDump` handed to the global state's debug channel under this strip, written at once
    /// with bFlush and dropped at the next dump unless bKeep; answers the section, which the
    /// channel's stream owns.
    PointArraySection* Dump(bool bFlush, bool bKeep, bool bPointer, float* pColor);

private:
    /// The first element layer and the walk over layers until an edge without one.
    template <typename Fn>
    void ForEachLayer(Fn&& fn) const;
    void FillFromSegmentPoint(StripPosnBase& r, POSITION elem, const SegmentPoint& sp, const SMat& nearest) const;
    static void SetAtVertex(StripPosnBase& r, POSITION conn);
    void DropEmptyConnectors();

    bool m_bPositive = false;
    POSITION m_posEnds[2] = {nullptr, nullptr};
};

} // namespace svgeom
