#pragma once
/// The topological layer of a triangle: the three mesh edges that bound it, and through them its
/// neighbours; a cached face normal, its position in its mesh's list, a data word, a flag byte
/// with the mesh id, and an optional extension object.
///
/// Side i runs from corner i to corner i + 1 and is held in side slot i. A triangle along whose
/// orientation the plain edge of a mesh edge runs from its end 0 to its end 1 sits in that mesh
/// edge's slot 0, the other triangle in slot 1. The simplex owns its layer; the layer owns only its
/// stored normal and its extension object. The mesh edges belong to the mesh's segment list.

#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/planeal.h"
#include "svgeom/foundation/math/simpl_point.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/meshelem/vertex/init_status.h"

#include <cstdint>
#include <memory>

namespace svgeom {

class BiSegmentVtx;
class IntersInfo;
class MeshOpContext;
class MeshToBufferMap;
class MFrame;
class ObjectEx;
class Simplex;
class SimplIntersInfoEx;
class Vertex;
class VertexSegment;
class VertexSegmentBase;
class VertexFormat;
class VertexStrip;
class VirtConstructor;
enum EValidLevel : std::int32_t;

class SimplexEx
{
public:
    /// The flag bit that holds the mesh id.
    static constexpr BYTE kMeshIdFlag = 5;
    /// Lengths and normals below this count as zero.
    static constexpr double kTolerance = 1e-10;
    /// `IsReverseEx`: how near a free end must lie to the corner before the matched one.
    static constexpr double kNearCornerTolerance = 1e-6;
    /// How far from orthogonal to the sides a valid stored normal may be.
    static constexpr double kNormalTolerance = 1e-8;
    /// The plane tolerance of `GetPointLocn`.
    static constexpr double kPlaneTolerance = 1e-8;
    /// The answer of a distance or angle that cannot be computed.
    static constexpr double kNoValue = 1e307;
    /// The levels of `SetFlag(level, flag, value)`.
    static constexpr BYTE kFlagLevelVertices = 0;
    static constexpr BYTE kFlagLevelLayer = 2;

    /// A new simplex with empty corners, linked both ways; the flag is not used.
    SimplexEx();
    explicit SimplexEx(bool);
    /// A new simplex with corners a, b, c, linked both ways.
    SimplexEx(Vertex* a, Vertex* b, Vertex* c);
    /// A new simplex with src's corners and normal indices; the sides are not copied.
    explicit SimplexEx(const SimplexEx* src);
    /// A layer over s; with a null s the layer stays empty. The flag is not used.
    SimplexEx(Simplex* s, bool);
    SimplexEx(const SimplexEx&) = delete;
    SimplexEx& operator=(const SimplexEx&) = delete;
    /// Destroys the stored normal and the extension object; the simplex and the sides stay.
    virtual ~SimplexEx();

    // Linking and lifetime.
    /// s's layer, made when s has none; null for a null s.
    static SimplexEx* Upgrade(Simplex* s);
    /// s's layer; null when s is null or has none.
    static SimplexEx* GetEx(const Simplex* s);
    static void SetPosition(Simplex* s, POSITION pos);
    POSITION GetPosition() const { return m_pos; }
    Simplex* GetSimplex() const { return m_pSimplex; }
    void RemoveAll() {}
    /// Clears every field; the simplex is neither destroyed nor told.
    void Construct();
    /// New corner vertices when corner 0 is empty, then new sides when side 0 is empty.
    void CreateAttributes();
    /// When side 0 is empty, new mesh edges along the three sides, each holding this simplex.
    void CreateAttributesNoBase();
    /// A new layer over a new simplex with new vertices and sides, the vertices holding copies of
    /// this simplex's vertex values.
    SimplexEx* CreateReplica();
    /// The simplex exists and points back at this layer.
    bool IsValidMin() const;
    /// Detaches from the sides, unlinks from the simplex and destroys this layer.
    void Delete();
    /// Empties the side links and destroys the extension object.
    void ClearExLayer();
    /// Forgets the extension object when it is o, without destroying it.
    void DetachExLayer(ObjectEx* o);
    ObjectEx* GetExLayer() const { return m_pExLayer; }
    /// Adopts o as the extension object; a previous one is destroyed.
    void SetExLayer(ObjectEx* o);

    // Data word and flags.
    void SetData(DWORD_PTR d) { m_dwData = d; }
    DWORD_PTR GetData() const { return m_dwData; }
    bool GetFlag(BYTE f) const;
    BYTE GetFlags() const { return m_btFlags; }
    void SetFlags(BYTE flags) { m_btFlags = flags; }
    void SetFlag(BYTE f, bool v);
    /// The mesh id, 0 or 1.
    BYTE GetMeshID() const { return GetFlag(kMeshIdFlag) ? 1 : 0; }
    /// The mesh id becomes 1 when id is 1, else 0.
    void SetMeshID(BYTE id) { SetFlag(kMeshIdFlag, id == 1); }
    /// Level 2: this layer's flag; level 0: each corner vertex's flag; else each side's flag.
    void SetFlag(BYTE level, BYTE flag, bool v);
    /// As `SetFlag(level, flag, v)`; without bOnEx the simplex's and the plain edges' flags.
    void SetFlag2(BYTE level, bool bOnEx, BYTE flag, bool v);
    /// Passes d to each corner vertex's extension layer.
    void SetVtxData(DWORD d);
    /// Tells each corner vertex's extension layer to update itself for this simplex.
    void UpdateState();

    // Corners.
    /// Clears the simplex's corners.
    void Reset();
    /// Below `eInitStatusNormals` as `Reset()`; at it the stored normal is zeroed; above, nothing.
    void Reset(EInitStatus st);
    Vertex*& Vtx(int i);

    // Copying.
    /// Detaches from the current sides and takes src's corners, indices and side pointers; the
    /// sides are not told. Nothing for a null src.
    void CopyNoSideUpdate(SimplexEx* src);
    /// As `CopyNoSideUpdate`, then the sides replace src's simplex by this one.
    void Copy(SimplexEx* src);

    // Sides and navigation.
    /// The side slot; outside 0..2 side 0's.
    VertexSegment*& CSide(int i) { return m_pSide[InRange(i) ? i : 0]; }
    VertexSegment* GetSideSegment(int i) const { return InRange(i) ? m_pSide[i] : nullptr; }
    /// Side i, then i moves on (or back) by one; null and i unchanged outside 0..2.
    VertexSegment* GetNextSide(int& i) const;
    VertexSegment* GetPrevSide(int& i) const;
    /// The slot holding seg itself, −1; *pForward tells whether seg runs with the simplex.
    int FindSide(const VertexSegment* seg, bool* pForward) const;
    /// The first side whose plain edge joins a and b; *pForward tells whether it runs a → b.
    VertexSegment* GetSide(const Vertex* a, const Vertex* b, bool* pForward) const;
    /// The side leaving v's corner, or arriving at it with bPrev; null when v is not a corner.
    VertexSegment* GetCornerSide(const Vertex* v, bool bPrev) const;
    /// The side opposite v's corner; side 0 when v is not a corner.
    VertexSegment* GetOppositeSide(const Vertex* v) const;
    /// Of the two sides next to the side holding e's mesh edge, the one that has v as an end; −1.
    int GetOtherCornerSide(const Vertex* v, const VertexSegmentBase* e) const;
    /// The side that is neither a nor b; 0 when either is null, −1 when either is not a side.
    int GetThirdSide(const VertexSegment* a, const VertexSegment* b) const;
    /// The corner opposite seg's side; −1.
    int FindOppositeVertex(const VertexSegment* seg) const;
    Vertex* GetOppositeVertex(const VertexSegment* seg) const;
    /// The corner vertex that is neither end of seg's plain edge; null for a null seg.
    Vertex* GetApex(const VertexSegment* seg) const;
    /// End k of seg in the simplex's order.
    Vertex* GetSideVertex(const VertexSegment* seg, int k) const;
    /// The slot this simplex takes in side i: 0 along, 1 against, −1 undefined.
    int GetSideIndex(int i) const;
    /// The simplex across side i; null.
    Simplex* GetNeighbour(WORD i) const;
    /// The first side across which s lies; −1.
    std::int8_t FindNeighbour(const Simplex* s) const;
    /// The layer across the side leaving corner c (arriving at it with bPrev).
    SimplexEx* GetNext(BYTE c, bool bPrev) const;
    /// The plain edges of sides c − 1 and c, incoming first.
    void GetCorner(BYTE c, BiSegmentVtx& out) const;
    /// The three plain edges, turned to run with the simplex, appended to strip in side order.
    void GetEdgeStrip(VertexStrip& strip, bool bAlign);
    /// All three side links are set.
    bool IsInternal() const;

    // Orientation tests.
    /// 1 when side i's plain edge does not start at corner i's vertex, else 0.
    ETri IsReverse(int i) const;
    /// Whether seg runs against the simplex, its ends matched to corners at the given level.
    ETri IsReverse(const VertexSegment* seg, EInitStatus level) const;
    /// Whether seg runs against the simplex, its ends matched by identity, nearness or turn;
    /// undefined when seg's first end is no corner and an end is missing.
    ETri IsReverseEx(const VertexSegment* seg) const;
    /// −1 when seg does not hold this simplex; 1 in slot 1, 0 in slot 0.
    ETri IsReverseSegmOK(const VertexSegment* seg) const;

    // Editing the side links.
    /// The side whose corners are seg's ends takes seg; seg is not told.
    void AttachSide(VertexSegment* seg);
    void AttachSide(BYTE i, VertexSegment* seg);
    /// Side i takes seg, which stores this simplex in the slot its direction names.
    void AttachSideEx(BYTE i, VertexSegment* seg);
    /// Side i's segment stores this simplex in the slot `GetSideIndex(i)` names.
    void LinkSide(int i);
    /// Every present side attaches this simplex.
    void UpdateSides();
    /// Every side replaces old by this simplex.
    void UpdateSides(const Simplex* old);
    /// Every present side forgets this simplex; the side pointers stay.
    void Detach();
    /// The slot holding seg becomes null; seg is not told.
    void Detach(const VertexSegment* seg);
    /// Side i forgets this simplex and the slot becomes null.
    void DetachSide(BYTE i);
    /// The side holding old takes replacement, which attaches this simplex; that side, or −1.
    int ReplaceSide(VertexSegment* old, VertexSegment* replacement);
    /// As `ReplaceSide`, replacement storing this simplex in slot 0 when bFwd, else slot 1.
    int ReplaceSide2(VertexSegment* old, VertexSegment* replacement, bool bFwd);
    /// `ReplaceSide2`, then the corners follow replacement's ends.
    int ReplaceSideEx(VertexSegment* old, VertexSegment* replacement, bool bFwd);
    /// Corners i and i + 1 take seg's ends, in order when bFwd.
    void UpdateVertFromSide(WORD i, const VertexSegment* seg, bool bFwd);
    /// Side i's plain edge takes the vertices of corners i and i + 1, in order when bFwd.
    void UpdateSideEnds(WORD i, bool bFwd);
    void UpdateSideEnds(bool bFwd);
    /// Corner i takes side i's first end in the simplex's order, up to the first empty side.
    void UpdateSideEnds();
    /// The end of side i's plain edge at corner i becomes v.
    void SetSideVertex(int i, Vertex* v);
    /// Turns every plain edge that runs against the simplex; the flag is not used.
    void SetSideOrientation(bool);
    /// The corner holding old and the plain edges meeting there take replacement; that corner,
    /// or −1 when old is not a corner or a side is missing.
    int ReplaceVtx(const Vertex* old, Vertex* replacement);
    /// Replaces seg by its twin segment when it has one.
    void SwapSide(VertexSegment* seg);
    /// Every side with a twin segment is replaced by it.
    void SwapSides();
    /// Moves the simplex onto its twin vertices and twin segments.
    void Swap(bool bClone);
    /// Exchanges corners 1 and 2 and reverses the side list; the segments' slots stay.
    void Reverse();
    /// Removes this simplex when seg's side shrinks to a point, joining its two other sides.
    void Collapse(VertexSegment* seg);

    // Normals and geometry with the stored normal.
    /// Stores the face normal unless a non-zero one is stored (bForce recomputes); false when it
    /// cannot be computed, the stored one left as it was.
    bool CalcFaceNormal(bool bForce) const;
    bool GetFaceNormal(SMat& out) const;
    /// The stored normal, or null; a zero one is not computed yet.
    double* GetStoredNormal() const { return m_pNormal.get(); }
    /// A non-zero normal is stored.
    bool HasStoredNormal() const;
    void GetFaceNormalData(double* dst) const;
    /// Nothing when no storage has been made yet.
    void SetFaceNormal(const double* src);
    void CopyFaceNormal(const SMat* src);
    /// Gives the face normal to each corner whose normal is not valid.
    void CalculateNormals();
    /// The normal at ratio t along side i as this simplex sees it.
    bool GetNormal(BYTE i, double t, SMat& out) const;
    /// p(i + 1) − p(i).
    void GetSideVector(WORD i, SMat& out) const;
    double GetSideLength(int i) const;
    void GetSidePoint(WORD i, double t, SMat& out) const;
    bool GetPlane(Plane& out) const;
    bool GetFrame(MFrame& out) const;
    /// Origin at corner c, first axis along side c, normal axis the face normal.
    bool GetFrame(BYTE c, MFrame& out) const;
    /// The half-plane of side i, towards the opposite corner.
    bool GetEdge(WORD i, Planeal& out) const;
    Planeal::EOrientation GetOrientation(WORD i, const SimplexEx& other, WORD j) const;
    double GetAngleChange(const SMat* axis, int from, int to, bool bShortest) const;
    double GetAngleNormals(const SimplexEx* other) const;
    bool IsCoplanar(const SimplexEx* other) const;
    MLineStrip::ELocnStrip GetCoplanarSimplexLocation(const SimplexEx* other) const;
    double Dist(const SMat& p, SMat* pNearest, SimplPoint* sp) const;
    double Dist(const Vertex* v, SMat* pNearest, SimplPoint* sp) const;
    bool GetPointLocation(SimplPoint& sp) const;
    SimplPointBase::ELocn GetPointLocn2(const SMat& p, double tolA, double tolB) const;
    SimplPointBase::ELocn GetPointLocn(const SMat& p, double tol) const;
    SimplPointBase::ELocn GetVtxLocn(const Vertex* v) const;
    Plane::ELocn GetVertexLocation(const Vertex* v) const;
    /// Where s lies against this simplex's plane; undefined for a null s.
    Plane::ESegmLocn GetSimplexLocation(const Simplex* s) const;
    Plane::ESegmLocn GetSegmentLocation(const VertexSegmentBase* e) const;
    int CalcIntersect(const VertexSegmentBase* e, SimplIntersInfoEx& info) const;
    int CalcIntersect(const VertexSegmentBase* e, IntersInfo& info) const;
    bool IsValidDivisionPoint(const VertexSegment* seg, const SMat& p, double minAngle) const;
    /// The simplex, its sides, their links back and the stored normal are consistent.
    bool IsValid(EValidLevel level, bool bSkipEnds) const;

    // Division and cutting.
    /// Star division at the inner point p into (p0, p1, V), kept here, and the new layers out[0]
    /// (V, p1, p2) and out[1] (p0, V, p2), joined by three new segments from the corners to the new
    /// vertex V. The elements come from vc when given; the caller owns the new vertex, segments and
    /// layers. The last argument is not used.
    void Divide(const SMat& p, SimplexEx** const out, VirtConstructor* vc, double);
    /// The part of the simplex on one side of the line from boundary point a to boundary point b:
    /// the polygon a, b, then the corners after b up to a, as 1 or 2 new simplexes in out, whose
    /// number is answered. Points on sides get new vertices with interpolated normals; the source
    /// simplex is not changed.
    BYTE Cut(SimplPoint& a, SimplPoint& b, bool bClone, Simplex** const out, Vertex* pVtxA, Vertex** ppVtxB,
             MeshToBufferMap* pBufMap, Vertex** ppNewA, MeshOpContext* pCtx);

    static bool InRange(int i) { return i >= 0 && i < 3; }
    /// Side and corner arithmetic modulo 3.
    static int Z(int k) { return ((k % 3) + 3) % 3; }

private:
    const SMat& Point(int i) const;
    /// The corner holding v itself, −1.
    int FindCorner(const Vertex* v) const;
    /// The stored normal, created as zero when missing.
    double* NormalStorage() const;
    bool IsValidSide(int i, bool bSkipEnds) const;
    /// Makes the new vertex of a cut for a point on side `side` and puts it at dst's corner.
    void Cut_DefineSideVertex(SimplPoint& pt, Simplex* dst, BYTE corner, BYTE side, BYTE normalIdx,
                              MeshToBufferMap* pBufMap, DWORD row, MeshOpContext* pCtx);
    /// Corner c's vertex for a part of a cut, a clone in fmt when bClone.
    Vertex* CutCornerVertex(int corner, bool bClone, VertexFormat* fmt) const;
    /// The side slot holding old takes replacement, old forgetting this simplex; that side, or −1.
    int RelinkSide(VertexSegment* old, VertexSegment* replacement);

    Simplex* m_pSimplex = nullptr;
    VertexSegment* m_pSide[3] = {nullptr, nullptr, nullptr};
    POSITION m_pos = nullptr;
    DWORD_PTR m_dwData = 0;
    /// A cache: a zero vector means not computed.
    mutable std::unique_ptr<double[]> m_pNormal;
    ObjectEx* m_pExLayer = nullptr; ///< owned
    BYTE m_btFlags = 0;
};

} // namespace svgeom
