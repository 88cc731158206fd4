#pragma once
/// The plain edge of a triangle mesh: two end vertices, a byte of flags and the edge's optional
/// topological layer (`VertexSegment`), which knows the triangles on either side.
///
/// The ends are identified by pointer and not owned: two edges share a vertex only when they hold
/// the same `Vertex`. The edge owns its layer. It is also the element type of the vertex strips
/// (`Strip<VertexSegmentBase, Vertex>`), which call `GetP`, `GetQ`, `SetP`, `SetQ`, `Reverse`,
/// `GetPoint(double, Vertex&)`, `IsValid` and the two constructors that make ends.

#include "svgeom/foundation/base/tw_bit_array.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/meshelem/vertex/init_status.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <memory>

namespace svgeom {

class C2DPoint;
class CMLine;
class MFrame;
class RangeMulti;
class Simplex;
class VertexSegment;

class VertexSegmentBase : public CObject
{
public:
    /// Edge flags. 0 to 3 belong to clients; `eFlagInconsistent` marks an edge whose second
    /// triangle is not oriented like the first.
    enum EFlag : int
    {
        eFlag0 = 0,
        eFlag1 = 1,
        eFlag2 = 2,
        eFlag3 = 3,
        eFlagInconsistent = 4,
    };

    /// `GetLength` of an edge that lacks an end.
    static constexpr double kNoLength = 1e306;
    /// The distance answered from nothing.
    static constexpr double kNoDistance = 1e307;
    /// Lengths and angles below this are zero.
    static constexpr double kTolerance = 1e-10;
    /// `FindEndByVal` with a negative tolerance uses this one.
    static constexpr double kDefaultEndTolerance = 100 * kTolerance;
    /// `GetMinAngle`: the smallest tolerance it resolves and the smallest angle it answers.
    static constexpr double kMinAngleTolerance = 1e-4;
    static constexpr double kMinValidAngle = 0.1 * kTolerance;

    VertexSegmentBase() = default;
    VertexSegmentBase(Vertex* p, Vertex* q) : m_pVtx{p, q} {}
    /// The ends of src when given (`Copy`), else none.
    explicit VertexSegmentBase(const VertexSegmentBase* src);
    /// New default vertices as end 0 (for 1 and from 3) and end 1 (for 2 and from 3). The edge
    /// does not own them: whoever asked for them releases them.
    explicit VertexSegmentBase(ELineCreate c);
    VertexSegmentBase(const VertexSegmentBase&) = delete;
    VertexSegmentBase& operator=(const VertexSegmentBase&) = delete;
    /// Destroys the layer; the end vertices are not touched.
    ~VertexSegmentBase() override;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// Drops the layer (and the second layer of a bifurcated edge).
    virtual void ClearExLayer();

    /// Takes src's two ends; layer and flags stay.
    void Copy(const VertexSegmentBase& src);
    /// Does nothing and answers false.
    bool Copy(const VertexSegmentBase& src, bool);
    /// A new edge with the same ends, no layer and no flags; the caller owns it.
    VertexSegmentBase* Replicate() const;

    // The layer. The edge owns it; `AttachEx` adopts a layer and releases the one it had without
    // destroying it (its owner is whoever attached it).
    VertexSegment* GetEx() const { return m_pEx; }
    void AttachEx(VertexSegment* layer) { m_pEx = layer; }
    bool IsBifurcated() const { return m_bBifurcated; }
    void SetBifurcated(bool bifurcated) { m_bBifurcated = bifurcated; }

    bool GetFlag(EFlag f) const { return TWBitArray::GetFlagByte(m_btFlags, f); }
    void SetFlag(EFlag f, bool on) { TWBitArray::SetFlagByte(m_btFlags, f, on); }
    BYTE GetFlags() const { return m_btFlags; }
    void SetFlags(BYTE flags) { m_btFlags = flags; }
    /// 0, 1 and 2 stand for themselves, every other number for 3.
    static EFlag IntToFlag(int n);

    // Ends. v is compared by identity.
    Vertex* GetP() const { return m_pVtx[0]; }
    Vertex* GetQ() const { return m_pVtx[1]; }
    void SetP(Vertex* v) { m_pVtx[0] = v; }
    void SetQ(Vertex* v) { m_pVtx[1] = v; }
    void SetEnds(Vertex* p, Vertex* q);
    /// End 0 for `locnStart`, end 1 for `locnEnd`, none for any other code.
    Vertex* GetEnd(Segment::ELocn l) const;
    /// The position of end 1 when i is not 0, else of end 0.
    void GetEnd(int i, SMat& out) const;
    /// 0 or 1 for the end that is v; −1 when v is none or no end.
    int FindEnd(const Vertex* v) const;
    /// `FindEnd`; failing that, below `eInitStatusFull`, the first end whose twin is v.
    int FindEndEx(const Vertex* v, EInitStatus s) const;
    /// The first end within tol of xyz (a negative tol stands for `kDefaultEndTolerance`); −1.
    int FindEndByVal(const double* xyz, double tol) const;
    /// This edge's index of other's end 0 when that is an end here, else of other's end 1; −1.
    int FindSharedVertex(const VertexSegmentBase* other) const;
    /// Whether v is an end; pFirst receives true for end 0 (untouched when v is no end).
    bool IsEnd(const Vertex* v, bool* pFirst = nullptr) const;
    /// `locnStart` for end 0, `locnEnd` for end 1, `locnOff` otherwise.
    Segment::ELocn GetEndLocation(const Vertex* v) const;
    /// The end opposite v; pFirst receives 1 when v is end 0 and 0 when it is end 1. None for no end.
    Vertex* GetOtherEnd(const Vertex* v, BYTE* pFirst = nullptr) const;
    /// The end shared with other (end 0 first); none.
    Vertex* GetLinkingConnector(const VertexSegmentBase* other) const;
    /// Where the first end shared with other lies on other; `locnNone` when none is shared.
    Segment::ELocn GetJointLocation(const VertexSegmentBase* other) const;
    /// 1 when this edge continues other (end 0 is an end of other), 0 when it leads into other
    /// (only end 1 is), −1 when neither or for none.
    ETri IsAfter(const VertexSegmentBase* other) const;
    /// The end holding oldV takes newV; its index, −1 when oldV is no end.
    int ReplaceEnd(const Vertex* oldV, Vertex* newV);
    /// Each end whose data word names a twin vertex is replaced by the twin.
    void SwapVertexes();
    /// The vertex flag on each present end.
    void SetVertexFlags(Vertex::EFlag f, bool on);
    /// The corner of s that is neither end.
    Vertex* GetThirdVertex(Simplex* s) const;
    /// Exchanges the ends; with bSides the layer also exchanges its triangle slots.
    void Reverse(bool bSides = true);

    // Comparison.
    /// Both ends present and different.
    bool IsValid() const;
    /// Both ends present.
    bool IsComplete() const { return m_pVtx[0] && m_pVtx[1]; }
    /// (end 0, end 1) is (a, b) (pSameDir true) or (b, a) (pSameDir false).
    bool IsSame(const Vertex* a, const Vertex* b, bool* pSameDir = nullptr) const;
    bool IsSame(const VertexSegmentBase* other, bool* pSameDir = nullptr) const;
    /// Other's ends lie within tol of this edge's ends, in either order.
    bool IsSameGeom(const VertexSegmentBase* other, double tol) const;
    bool IsCollinear(const VertexSegmentBase* other) const;
    /// The two segments overlap on a common line.
    bool IsCoincident(const VertexSegmentBase* other) const;

    // Geometry, on the segment from end 0 to end 1. Without both ends, lengths and distances answer
    // `kNoLength` or `kNoDistance` and outputs stay untouched.
    double GetLength() const;
    void GetVector(SMat& out) const;
    SMat GetVector() const;
    /// t·end 1 + (1 − t)·end 0; t outside 0..1 extrapolates.
    void GetPoint(double t, SMat& out) const;
    void GetPoint(double t, Vertex& v) const;
    /// The point at signed length t along the segment (k is not used), into three doubles.
    void GetPoint(double t, int k, double* const out) const;
    void GetPointAtLength(double s, SMat& out) const;
    /// The segment from end 0 (end 1 with bReverse) to the other end; untouched without both ends.
    void ToSegment(Segment& seg, bool bReverse = false) const;
    /// Origin end 0, unit direction towards end 1; untouched without both ends.
    void ToLine(Lineal& line) const;
    /// The ends projected into f's plane as the first and second point of line.
    void GetProjection(const MFrame& f, CMLine& line) const;
    Segment::ELocn GetLocation(const SMat& p, double tol) const;
    double Dist(const SMat& p, SMat* pNearest = nullptr, SegmentPoint* pInfo = nullptr) const;
    double Dist(const Vertex* v, SMat* pNearest = nullptr, SegmentPoint* pInfo = nullptr) const;
    double Dist(const Lineal& line, SMat* pNearest = nullptr, SegmentPoint* pInfo = nullptr) const;
    /// The smaller of the two ends' plane distances; pNearestEnd receives that end's position.
    double Dist(const Plane& plane, SMat* pNearestEnd = nullptr) const;
    double DistSegm(const VertexSegmentBase* other, SMat* p1 = nullptr, SMat* p2 = nullptr,
                    SegmentPoint* pInfo = nullptr) const;
    double FindNearestPoint(const Vertex* v, SMat* pOut) const;
    /// The crossing of the two segments (`Segment::GetIntesection`).
    ETri GetIntesection(const VertexSegmentBase* other, SMat& p, SegmentPoint* pInfo = nullptr) const;
    /// Neither end lies farther than tol from the plane.
    bool IsNear(const Plane& plane, double tol) const;
    /// The angle between the two edges at their shared vertex; throws `GeometryException`
    /// ("No Angle") when they share none.
    double GetAngle(const VertexSegmentBase* other) const;
    /// The smallest angle that resolves tol at the given length.
    static double GetMinAngle(double length, double tol);

    // What the strip template asks of its elements beyond the above: a plain edge has no state
    // of its own to save, modify or break, so these answer true, nothing or none.
    bool Init() { return true; }
    EModsResult Modify(Vertex&) { return eModsNone; }
    EModsResult Modify(Vertex&, Vertex&) { return eModsNone; }
    VertexSegmentBase* BreakAt(double) { return nullptr; }
    VertexSegmentBase* BreakAtPoint(C2DPoint&) { return nullptr; }
    VertexSegmentBase* Create(ELineCreate) const { return nullptr; }
    void CopyState(const VertexSegmentBase&) {}
    void SetQRef(Vertex*) {}
    void GetConnectorRange(VertexSegmentBase*, RangeMulti&) const {}
    void GetEndRange(bool, RangeMulti&) const {}
    void MakeFlat() {}
    bool IsModified() const { return false; }
    void SetSelected(bool) {}
    void SetModifiedFlag(bool) {}
    void UpdateState() {}
    void UpdateModifiedFlags() {}
    void UpdateModifiedFlags(bool) {}
    void Push() {}
    void Pop() {}
    void Discard() {}
    void PopModified() {}
    void PopModified(bool) {}
    void DiscardModified() {}
    void ResetStack() {}

private:
    /// The segment of the two ends; a default segment when an end is missing.
    Segment MakeSegment() const;

    Vertex* m_pVtx[2] = {nullptr, nullptr};
    VertexSegment* m_pEx = nullptr;
    BYTE m_btFlags = 0;
    /// The edge carries a second layer (kept apart from the flags, which clients set freely).
    bool m_bBifurcated = false;
};

} // namespace svgeom
