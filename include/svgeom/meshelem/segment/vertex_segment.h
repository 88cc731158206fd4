#pragma once
/// The topological layer of a mesh edge: the (at most two) triangles that meet at the edge, its
/// twin in a replica of the mesh, its positions in the mesh's segment list and in a vertex strip.
///
/// Slot 0 holds the triangle in which the plain edge runs from its end 0 to its end 1 in corner
/// order, slot 1 the one in which it runs back; consistently oriented neighbours therefore sit in
/// different slots. Attaching fills the slots in arrival order; `MakeValdSideOrder` and
/// `IsValidEx` restore and check the convention. The plain edge owns its layer; a layer is made on
/// the heap, and a constructor that makes a new plain edge hands that edge's ownership to the caller
/// (`GetBase`).
///
/// A bifurcated edge carries a second layer for the same plain edge: the plain edge points at the
/// first, which owns the second. The last layer (the second when bifurcated) holds the strip position.

#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/geo2d/object_data.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/foundation/platform/plist.h"
#include "vertex_segment_base.h"

#include <memory>

namespace svgeom {

class Corner2D;
class MFrame;
class Normal;
class Simplex;
class SimplexEx;
class TriangleEx;
struct TriangleExInfo;
class VertexFormat;
class VertexStrip;

class VertexSegment : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(VertexSegment)
public:
    /// The type of the data record of a segment.
    static constexpr int kDataType = 2;
    /// `FindApex(v)` when v is no apex; `FindPositiveSimpl` when no triangle tells.
    static constexpr BYTE kNoSlot = 3;
    static constexpr BYTE kUnknownSlot = 255;
    /// `FindSideInDirection`: along the edge, against it, undecided.
    static constexpr BYTE kAlongEdge = 2;
    static constexpr BYTE kAgainstEdge = 3;
    static constexpr BYTE kUndecided = 4;
    /// The only level of `SetFlag(level, f, on)` that reaches the triangles.
    static constexpr BYTE kTriangleFlagLevel = 2;
    /// `IsSingular2`: the face angle beyond which a creased edge is really singular (10 degrees).
    static constexpr double kSingularAngle = 0.17453292519943295;

    /// No plain edge.
    VertexSegment() { Construct(); }
    /// A new plain edge (p, q) whose layer is this segment.
    VertexSegment(Vertex* p, Vertex* q);
    /// e becomes the plain edge, pointing at this segment (what it pointed at is not destroyed).
    explicit VertexSegment(VertexSegmentBase* e);
    /// A new plain edge `VertexSegmentBase(c)` whose layer is this segment.
    explicit VertexSegment(ELineCreate c);
    VertexSegment(const VertexSegment&) = delete;
    VertexSegment& operator=(const VertexSegment&) = delete;
    /// The plain edge and the triangles are not touched; a second layer goes with the first.
    ~VertexSegment() override;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}
    virtual VertexSegment* Bifurcate2() { return nullptr; }
    virtual VertexSegment* Replicate() { return nullptr; }
    virtual void SetFlagEx(BYTE, bool) {}
    virtual VertexSegment* DivideSingle(const SMat&, TriangleExInfo*) { return nullptr; }

    /// Empty slots and positions, no plain edge, data record of type `kDataType`.
    void Construct();
    /// Takes src's plain edge (or its ends), slots, data record and positions.
    void Copy(const VertexSegment& src);

    VertexSegmentBase* GetBase() const { return m_pBase; }

    // Slots and their triangles.
    Simplex* Simpl(BYTE i) const { return i < 2 ? m_pSimpl[i] : nullptr; }
    /// The layer of slot i's triangle; none for an empty slot.
    SimplexEx* SimplEx(BYTE i) const;
    Simplex* GetSimplex(int i) const { return i == 0 || i == 1 ? m_pSimpl[i] : nullptr; }
    /// The layer of slot i's triangle when it can divide itself (a `TriangleEx`); none otherwise.
    TriangleEx* GetSimp(int i) const;
    /// The first occupied slot; −1.
    int FindSimplex() const;
    Simplex* GetSimplex() const;
    Simplex* GetEdgeSimplex() const { return GetSimplex(); }
    Simplex* GetAnySimplex(int* pi) const;
    short FindSimplex(const Simplex* s) const;
    Simplex* GetOppositeSimplex(const Simplex* s) const { return m_pSimpl[0] == s ? m_pSimpl[1] : m_pSimpl[0]; }
    /// The list position of the opposite triangle's layer; none.
    POSITION GetPosnOpposite(const Simplex* s) const;
    /// Slot 0 when v is end 0, otherwise slot 1.
    Simplex* GetSimplex(const Vertex* v) const;
    Simplex* GetSimplex(const Vertex* v, bool bFwd, bool* pSecond) const;
    static Simplex* GetSimplex(VertexSegmentBase* e, int i, BYTE which);
    /// The side of slot i's triangle holding this segment; −1.
    int FindSide(BYTE i, bool* pFwd) const;
    /// The first slot whose triangle has other as a side, and that side; (−1, −1).
    NPair FindSimplex(const VertexSegment* other, BYTE* pSlot) const;
    bool IsNeghbour(const VertexSegment* other) const;
    bool IsInternal() const { return m_pSimpl[0] && m_pSimpl[1]; }

    // Editing the slots; the triangles are not told.
    void SetSide(BYTE i, Simplex* s);
    void SetSides(Simplex* a, Simplex* b);
    void SwapSides();
    void Reverse(bool bSides);
    /// Reverses the plain edge and its slots, which keeps the slot convention.
    void ReverseAll();
    void SetEdgeSide(Simplex* s);
    /// Fills the next slot; false for a third triangle, or when the second is not oriented
    /// consistently with the first (it is still attached, and the plain edge flagged).
    bool AttachSimplex(Simplex* s);
    void AttachSimplexEx(SimplexEx* x);
    int ReplaceSimplex(const Simplex* oldS, Simplex* newS);
    /// Empties s's slot; whether a triangle remains (false when s was in neither).
    bool Detach(const Simplex* s);
    /// The triangles' layers forget this segment.
    void Detach();
    Simplex* Isolate(const Simplex* s);
    void ReplaceVertexInAdjacentSimplexes(Vertex* oldV, Vertex* newV);
    void MakePositive(const Simplex* s, bool bFirst);
    void MakePositive();
    void MakeValdSideOrder();

    // Orientation and validity.
    bool IsReverse(int i) const;
    bool IsReverse() const { return IsReverse(FindSimplex()); }
    BYTE FindPositiveSimpl() const;
    Simplex* GetSimplexOriented(const Vertex* v, bool bFwd, EInitStatus level) const;
    Simplex* GetSimplexOriented(bool bFwd) const;
    VertexSegment* GetNext(const Vertex* v, bool bFwd, EInitStatus level) const;
    bool IsValid() const;
    bool IsValidEx(bool bIgnoreSecond) const;
    bool IsValidOrientation() const;
    bool IsValidLength(double d) const;
    void ToSegment(Segment& seg) const;

    // Layers, positions, data and flags.
    static VertexSegment* GetEx(const VertexSegmentBase* e) { return e->GetEx(); }
    VertexSegment* GetInstance(BYTE which);
    static VertexSegment* GetInstance(const VertexSegmentBase* e, BYTE which);
    /// The second layer of a bifurcated edge, held by its first layer; none otherwise.
    VertexSegment* GetSecond() const { return m_pSecond.get(); }
    static POSITION GetStripPosn(const VertexSegmentBase* e);
    static void SetStripPosn(const VertexSegmentBase* e, POSITION pos);
    void SetStripPosn(POSITION pos);
    POSITION GetListPosn() const { return m_posList; }
    void SetListPosn(POSITION pos) { m_posList = pos; }
    /// Gives the plain edge a second layer; nothing when it has one already.
    void Bifurcate();
    /// Destroys the second layer of a bifurcated edge.
    void ClearExLayer();
    DWORD_PTR GetData(EObjDataType k) const { return m_data.Get(k); }
    void SetData(DWORD_PTR v, EObjDataType k) { m_data.Set(v, k); }
    /// Each of the two names the other as its twin.
    void Link(VertexSegment* other);
    VertexSegment* GetLinked() const { return reinterpret_cast<VertexSegment*>(GetData(eObjDataLinked)); }
    bool GetFlag(BYTE f) const { return m_data.GetFlag(f); }
    void SetFlag(BYTE f, bool on) { m_data.SetFlag(f, on); }
    /// At `kTriangleFlagLevel`, the triangle flag f on each occupied slot's triangle.
    void SetFlag(BYTE level, BYTE f, bool on);

    // Apexes and the quad around the edge.
    Vertex* GetApex(BYTE i) const;
    bool GetApex(int i, SMat& out) const;
    Vertex* FindApex(BYTE* pSlot) const;
    BYTE FindApex(const Vertex* v) const;
    Vertex* GetOppositeApex(const Vertex* v) const;
    Vertex* GetOppositeVtx(int i) const;
    void GetOppositeCorner(int i, SMat& out) const;
    /// The vertices around the edge in order; their count (4 inside, 3 on a border).
    BYTE ListQuadVertices(Vertex** out, bool bFwd) const;
    int FindQuadVertex(const Vertex* v) const;
    Simplex* GetLinkingSimplex(const Vertex* v) const;
    /// The two other sides of each slot's triangle, then this segment: five entries.
    void ListQuadSegments(VertexSegment** out) const;

    // Division of the edge.
    /// A new vertex of the format at ratio t, with the triangles' side normals there.
    Vertex* CreateVertex(double t, VertexFormat* fmt) const;
    /// Splits the edge at v and both triangles with it; answers the second half (v to the
    /// former end 1), none when v is none or a triangle has no layer that can divide it on this
    /// edge (then nothing changes).
    VertexSegment* Divide(Vertex* v, VertexSegment* pNew, TriangleExInfo* pInfo);
    VertexSegment* Divide(const SMat& p, VertexSegment* pNew, TriangleExInfo* pInfo, VertexFormat* fmt);
    void Divide(VertexStrip& strip);

    // Normals at the ends.
    bool GetFaceNormal(BYTE i, SMat& out) const;
    int GetSimplCorner(int slot, int end) const;
    int GetNormalIndex(int slot, int end) const;
    bool GetNormal(int slot, int end, SMat& out) const;
    /// The normal at ratio t as the slot's triangle sees it; a negative slot averages both.
    bool GetNormal(int slot, double t, SMat& out) const;
    bool IsSingular(int end) const;
    bool IsSingular() const { return IsSingular(0) || IsSingular(1); }
    bool IsSingular2() const;
    void GetNormals(Normal* out) const;
    void GetAverageNormal(SMat& out) const;
    int FindNearestNormal(double t, const SMat& dir) const;
    short FindSimplexNormalGeom(const SMat& n) const;
    void GetJet(double t, Vertex* v, bool) const;
    void ResetNormals();
    double GetStickyToler(BYTE end, double tol) const;

    // Angles and classification.
    double GetAngleNormals() const;
    double GetExternAngle() const;
    bool IsProxyFlat() const;
    Triangle3D::ECorn IsSharpCorner() const;

    // Coplanarity of neighbouring triangles.
    int FindCoplanar(const SimplexEx* x) const;
    int FindCoplanar(const VertexSegment* other) const;
    SimplexEx* FindCoplanarNeib(const SimplexEx* x) const;
    int FindCoplanarEx(const SimplexEx* x, int corner) const;
    bool IsCoplanarQuad(const VertexSegment* other, BYTE* pSlot) const;
    bool IsCoplanarQuad2(const VertexSegment* other, BYTE* pSlot) const;
    bool IsCoplanarQuad2(const SimplexEx* x, BYTE* pSlot) const;
    BYTE IsValidDivisionPoint(const SMat& p, double minAngle) const;

    // Frames, cross-sections and locations.
    void GetFrame(MFrame& f) const;
    void GetFrame2(MFrame& f, BYTE end) const;
    void GetProxyCrossection(Corner2D& c) const;
    void GetProxyCrossection(Corner2D& c, const MFrame& f) const;
    Plane::ESegmLocn GetSegmentLocation(const VertexSegmentBase* e, BYTE* pSlot) const;
    Plane::ELocn GetVertexLocation(const Vertex* v) const;
    Lineal::ELocation GetPointLocn(const SMat& a, const SMat& b) const;
    void GetPointFlattened(BYTE slot, const SMat& in, SMat& out) const;
    BYTE FindSideInDirection(const SMat& dir) const;
    SimplexEx* GetNextTriangle(bool bAcross, const SMat& dir) const;

private:
    /// The plain edge's vector, end 1 − end 0.
    SMat GetEdgeVector() const;
    /// Sets v's normal count for this edge: 2 when singular, else 1.
    void SetDivisionRank(Vertex* v) const;

    VertexSegmentBase* m_pBase = nullptr;
    Simplex* m_pSimpl[2] = {nullptr, nullptr};
    ObjectData m_data;
    POSITION m_posList = nullptr;
    POSITION m_posStrip = nullptr;
    /// The second layer of a bifurcated edge, owned by the first.
    std::unique_ptr<VertexSegment> m_pSecond;
};

} // namespace svgeom
