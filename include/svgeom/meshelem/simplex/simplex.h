#pragma once
/// The triangle of a mesh: three corner vertices in orientation order and, for each corner, the
/// number of the vertex normal that this triangle uses there. Side i runs from corner i to corner
/// i + 1; corner i + 2 lies opposite it. The vertices belong to the mesh, never to a simplex; the
/// optional topological extension belongs to the simplex.

#include "svgeom/foundation/base/pooled_object.h"
#include "svgeom/foundation/base/z_group.h"
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/simpl_point.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/meshelem/vertex/init_status.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace svgeom {

namespace OG {
class Simplex;
} // namespace OG

class Box;
class BoxEx;
class GLColor;
class Lineal;
class MFrame;
class MeshPointProxy;
class MLineStrip;
class Normal;
class PlanealLoc;
class RangeS1;
class Segment;
class SimplexEx;
class SimplIntersInfo;
class SimplIntersInfoEx;
class Triangle2D;
class Triangle3D;
class Triangle3DEx;
class Vertex;
class VertexEx;
class VertexFormat;
class VertexSegment;
class VertexSegmentBase;
enum EValidLevel : std::int32_t;

class Simplex : public CObject, public PooledObject
{
public:
    /// Flag n is bit n of the flag byte.
    enum EFlag : std::uint8_t
    {
        eFlagSelected = 0, ///< selection; also the visited mark while duplicates are removed
        eFlagMark = 1,     ///< the mark of the same-component test between two meshes
    };

    /// The smallest corner angle that a valid simplex has.
    static constexpr double kMinValidAngle = 1e-11;
    /// `FindVertexByVal` accepts the nearest corner within this distance when none is nearer than
    /// the tolerance asked for.
    static constexpr double kNearestCornerFallback = 1e-7;
    /// The tolerance with which `FindVertex` compares positions when no corner matches by identity.
    static constexpr double kFindByValueTolerance = 1e-10;
    /// The answer of `GetCornerAngle` outside 0..2.
    static constexpr double kNoAngle = -3.0 * 3.14159265358979;
    /// The bytes of one archive record.
    static constexpr std::uint32_t kStorageSize = 15;
    /// The answer of `FindSideGeom` and `FindValidCorner` when nothing fits.
    static constexpr BYTE kNoSide = 4;

    /// No corners, indices 0, no extension, flags 0.
    Simplex() = default;
    Simplex(Vertex* a, Vertex* b, Vertex* c) : m_pVtx{a, b, c} {}
    Simplex(Vertex* a, Vertex* b, Vertex* c, BYTE i0, BYTE i1, BYTE i2) : m_pVtx{a, b, c}, m_btNormalInd{i0, i1, i2} {}
    /// A legacy triangle over the legacy vertices that `map` assigns to this one's (null for a
    /// vertex the map lacks), with this triangle's normal indices; the caller owns it.
    OG::Simplex* CloneOG(CMapPtrToPtr& map) const;
    /// Corners and indices of src (none for a null src); no extension, flags 0.
    explicit Simplex(const Simplex* src);
    Simplex(const Simplex&) = delete;
    Simplex& operator=(const Simplex&) = delete;
    /// Destroys the extension; the vertices stay.
    ~Simplex() override;

    // Copies and replicas.
    /// Takes src's corners and indices; nothing for a null src.
    void Copy(const Simplex* src);
    void CopyGen(const Simplex* src) { Copy(src); }
    /// dst takes this simplex's corners and indices.
    void CopyTo(Simplex& dst) const { dst.Copy(this); }
    void CopyBase(const Simplex*) {}
    /// Each present corner vertex takes the values of src's vertex at the same corner, without its
    /// extension layer; the indices are copied. Nothing for a null src.
    void CopyVal(const Simplex* src);
    /// When corner 0 is empty, three new default vertices become the corners; the caller owns them.
    void CreateAttributes();
    /// A new simplex on the twins of this one's vertices, a vertex without a twin being cloned and
    /// the clone recorded as its twin; the indices are this simplex's.
    Simplex* Replicate();
    /// A new simplex over three new vertices with copies of this one's vertex values.
    Simplex* Replicate2();
    void GetCornerTriangle(int, Simplex& out) const { CopyTo(out); }

    // Corner access.
    /// The corner slot itself; an index outside 0..2 gives corner 0's.
    Vertex*& Vtx(int i) { return m_pVtx[InRange(i) ? i : 0]; }
    Vertex* GetVtx(int i) const { return InRange(i) ? m_pVtx[i] : nullptr; }
    static bool InRange(int i) { return i >= 0 && i < 3; }
    void SetVert(Vertex* a, Vertex* b, Vertex* c);
    /// Clears the corners; indices, extension and flags stay.
    void Reset() { SetVert(nullptr, nullptr, nullptr); }
    /// The vertex at corner i, then i moves to the next corner; null and i unchanged outside 0..2.
    Vertex* GetNextCorn(int& i) const;
    Vertex* GetPrevCorn(int& i) const;
    /// i moves to v's corner when v is at the next or else the previous corner; false otherwise.
    bool AdvanceCornIndex(const Vertex* v, int& i) const;
    /// The corner vertex after (bNext) or before v's corner; null when v is not a corner.
    Vertex* GetVertex(const Vertex* v, bool bNext) const;
    /// The extension layer of that neighbouring corner's vertex.
    VertexEx* GetVertexEx(const Vertex* v, bool bNext) const;
    /// The corner after (bNext) or before v's corner; 0 when v is not a corner.
    int GetNextCorner(const Vertex* v, bool bNext) const;
    /// The first corner vertex that is neither a nor b; null when a or b is null or none is left.
    Vertex* GetThirdVertex(const Vertex* a, const Vertex* b) const;
    /// The first corner vertex that is neither a nor b.
    Vertex* GetApex(const Vertex* a, const Vertex* b) const;
    Vertex* GetOppisiteVertex(WORD side) const { return GetVtx(ZCorner(side + 2)); }
    void GetOppositeVertexPoint(WORD side, SMat& out) const;
    void GetVertexPoint(WORD i, SMat& out) const;
    /// The position of corner i; nothing is written for an empty corner.
    void GetCorn(int i, SMat& out) const;
    /// The corner that holds exactly old takes replacement; its index, or −1.
    int ReplaceVtx(const Vertex* old, Vertex* replacement);
    void SetVertexData(DWORD_PTR data);
    void SetVertexFlags(BYTE flags);

    // Corner search.
    /// The corner of v: by identity, then below `eInitStatusFull` through twins and by position.
    int FindVertex(const Vertex* v, EInitStatus level) const;
    /// The first corner closer than tol to p, else the nearest within `kNearestCornerFallback`, else −1.
    int FindVertexByVal(const double* p, double tol) const;
    /// The first corner whose vertex is a corner of other too; its corner there through pOtherCorner.
    int FindSharedVertex(const Simplex* other, int* pOtherCorner) const;
    /// The side whose two vertices are corners of other too; −1 when none or other is this one.
    int FindSharedSide(const Simplex* other, int* = nullptr) const;
    /// The side joining a and b; *pForward tells whether it runs from a to b.
    std::int8_t FindSide(const Vertex* a, const Vertex* b, bool* pForward) const;
    std::int8_t FindSide(const VertexSegment* seg, bool* pForward) const;
    /// −1 when an end of e is not a corner; 0 when e runs with this simplex's orientation; 1 against.
    ETri IsReverseSide(const VertexSegmentBase* e) const;
    /// The side shared with other is traversed in opposite directions.
    bool IsNeighbourOrientationOK(const Simplex* other) const;

    // Orientation.
    /// Exchanges corners 1 and 2 with their normal indices.
    void SwapOrientation();
    void Reverse() { SwapOrientation(); }

    // Corner and face normals.
    void GetNormal(int i, SMat& out) const;
    /// Sets the normal that corner i uses; the vertex grows its list when needed.
    void SetNormal(int i, const SMat& n);
    Normal* GetNormalRef(int i) const;
    int GetNormalIndex(int i) const { return InRange(i) ? m_btNormalInd[i] : 0; }
    /// True when the stored index changed.
    bool SetNormalIndex(int i, int n);
    bool SetNormalIndex(const Vertex* v, int n);
    void SetNormalIndecies(int i0, int i1, int i2);
    void SetNormalIndecies(const BYTE* indices);
    /// The unit normal about which the corners run counter-clockwise; false when corner 2 is empty
    /// or the corners span no plane.
    bool GetFaceNormal(SMat& out) const;
    /// The face normal stored in the extension, or null.
    double* GetStoredNormal() const;
    /// The extension's face normal when there is an extension, else `GetFaceNormal`.
    bool GetFaceNormalEx(SMat& out) const;
    /// The normalised sum of the three corner normals.
    void GetNormalAvg(SMat& out) const;
    /// The corner normals blended by p's barycentric weights, normalised; the normalisation's result.
    bool GetInterpolatedNormalAt(const SMat& p, SMat& out) const;
    /// Splits vertex normals at the crease angle (radians): each corner joins the nearest normal
    /// of its vertex within the angle, or adds a new one.
    void UpdateNormals(double angle);
    /// Gives the face normal to every corner vertex that has no normal yet.
    void UpdateNormalsFastApproximation();

    // Lists and maps of the corner vertices.
    /// Enters each corner vertex that map does not hold yet, with the value null.
    void ListVertices(CMapPtrToPtr& map) const;
    void ListVertices(TWPtrList<Vertex>& list, CMapPtrToPtr& map) const;
    /// bAll: the three vertices into list kept in ascending pointer order, without repeats;
    /// otherwise every present vertex without its listed mark is appended and marked.
    void ListVertices(CTypedPtrList<CObList, Vertex*>& list, bool bAll) const;
    void ListVertices(CArray<Vertex*>& out) const;
    void ListVertVoid(CArray<void*>& out) const;
    /// Inserts `vertices` into list, kept in ascending pointer order without repeats, with the
    /// result of inserting them one by one in turn: one merge when the list is in order already
    /// (linear in the list, log-linear in the vertices), one insertion each otherwise.
    static void InsertOrdered(CTypedPtrList<CObList, Vertex*>& list, std::vector<Vertex*> vertices);
    /// The corners take the vertices that map assigns, stopping at the first corner it misses.
    void SwapVertexes(const CMapPtrToPtr& map);
    /// The corners move to their vertices' twins, cloned in fmt where missing when bClone; true
    /// when a corner changed.
    bool SwapVertexes(bool bClone, bool bResetInd, VertexFormat* fmt);
    /// Corners whose vertex is a key of map take its value, cloned in fmt and entered when null.
    void BifurcateVertexes(CMapPtrToPtr& map, VertexFormat* fmt);

    // Flags.
    bool GetFlag(EFlag f) const;
    void SetFlag(EFlag f, bool value);
    bool IsSelected() const { return GetFlag(eFlagSelected); }
    void SetSelected(bool value) { SetFlag(eFlagSelected, value); }
    /// 0 gives the selection flag, any other byte the mark.
    static EFlag ByteToFlag(BYTE b) { return b == 0 ? eFlagSelected : eFlagMark; }

    // Validity.
    /// Every corner filled with distinct vertices; from level 2 on, valid vertices and normal
    /// indices below their vertices' ranks. With bReport, the first fault is pushed onto the error list.
    bool IsValid(EValidLevel level, bool bReport) const;
    /// False when two corners hold the same vertex; the first such pair goes to pPair.
    bool IsValidDuplicateVertex(int* pPair) const;

    // Archive.
    /// The three index bytes and the three table positions of the corner vertices. Loading fails
    /// at the first position outside the table.
    bool Serialize(CArchive& ar, CArray<Vertex*>& table);
    /// The first position of each vertex of a table, so that a whole mesh is stored in linear time.
    using TablePositions = std::unordered_map<const Vertex*, std::int32_t>;
    /// Fills positions with the first position of every vertex of table.
    static void MapTablePositions(const CArray<Vertex*>& table, TablePositions& positions);
    /// Stores the record as `Serialize` does, looking the corners up in positions.
    void Store(CArchive& ar, const TablePositions& positions) const;
    /// Stores the record with the table positions of corners 0, 1 and 2 given.
    void Store(CArchive& ar, const std::int32_t corners[3]) const;
    /// Writes that record to out, which has room for `kStorageSize` bytes: the three normal
    /// indices, then the three positions. Out past it returned; inline, as a mesh stores every
    /// simplex.
    unsigned char* Store(unsigned char* out, const std::int32_t corners[3]) const
    {
        std::memcpy(out, m_btNormalInd, sizeof m_btNormalInd);
        std::memcpy(out + sizeof m_btNormalInd, corners, 3 * sizeof(std::int32_t));
        return out + kStorageSize;
    }
    /// The object form carries nothing: a simplex is written through its mesh's table.
    void Serialize(CArchive&) override {}
    static std::uint32_t GetStorageSizeUpperEstim() { return kStorageSize; }
    /// Sends the simplex and its corner vertices to the debugger output.
    virtual void Pr() const;

    // Extension.
    SimplexEx* GetEx() const { return m_pEx; }
    /// Adopts layer as this simplex's extension; a previous one is let go, not destroyed.
    void AttachEx(SimplexEx* layer) { m_pEx = layer; }
    /// Lets go of the extension without destroying it, and answers it.
    SimplexEx* DetachEx();
    BYTE GetFlags() const { return m_btFlags; }
    void SetFlags(BYTE flags) { m_btFlags = flags; }

    // Angles and tolerances.
    /// out = side vector i, in = the reversed side vector i − 1: both leave corner i.
    void GetCorner(int i, SMat& in, SMat& out) const;
    double GetCornerAngle(int i) const;
    double GetVtxCornerAngle(const Vertex* v) const;
    /// The first corner whose angle is below π; −1 when none.
    int FindSharpCorner() const;
    /// The first corner whose angle is above `kMinValidAngle`; `kNoSide` when none. A corner
    /// where a side has no length has no angle and is not valid.
    BYTE FindValidCorner() const;
    /// The oriented turning about axis at the corners from the one after `from` up to `to`.
    double GetAngleChange(const SMat* axis, int from, int to, bool bShortest) const;
    void GetSideAnglesRange(BYTE side, const MFrame& frame, RangeS1& range) const;
    static double GetMinValidAngle(double a, double b, double tol);
    double GetMinValidAngle(int i) const;
    /// How far along its sides a point still counts as at corner i: 1e-4 at a wide corner, more at
    /// a sharp one; 1e307 for a corner of no angle or no angle at all (a side of no length).
    double GetCornerValidToler(BYTE i) const;
    /// The same, at least minTol.
    double GetCornerStickyToler(BYTE i, double minTol) const;
    void GetCornerTolerances(double* const out, double minTol) const;

    // Sides and measures.
    void GetSide(BYTE i, Segment& out) const;
    void GetSideVector(int i, SMat& out) const;
    double GetSideLength(int i) const;
    void GetSideLine(int i, Lineal& out) const;
    void GetSidePoint(WORD i, double t, SMat& out) const;
    bool GetSideNormal(int i, double t, SMat& out) const;
    int GetSideRank(int i) const;
    double GetShortestSideLength(int* pSide) const;
    double GetSize() const;
    double GetPerimeter() const;
    /// Twice the area of the triangle.
    double Area() const;
    BYTE FindSideGeom(const SMat& dir) const;

    // Points, frames and conversions.
    void GetPoint(const double* const w, SMat& out) const;
    void GetBariCenter(SMat& out) const;
    /// The point of the barycentric coordinates w.
    void GetPointBaricentr(const double* w, SMat& out) const { GetPoint(w, out); }
    /// The corners' colours blended by the weights; a corner that is not a coloured vertex adds
    /// nothing.
    void GetInterpolatedColorAt(const double* w, GLColor& out) const;
    void GetBoundingBox(Box& out) const;
    void GetLocalDimensions(const Box& box, Box& out) const;
    /// Scales the corner positions about the centroid; the vertices themselves move.
    void Scale(double f);
    bool GetPlane(Plane& out) const;
    /// The frame at corner 0 with axis 0 along side 0 and the face normal as axis 2; false for a
    /// triangle without a normal.
    bool GetFrame(MFrame& out) const;
    void GetProjectionStrip(const MFrame& frame, MLineStrip& strip) const;
    void ToTriang3D(Triangle3D& out) const;
    /// `ToTriang3D`, and the three corner vertices.
    void ToTriang3DEx(Triangle3DEx& out) const;
    void ToTriangle2D(Triangle2D& out) const;
    /// The proxy reset and placed on corner i of this simplex.
    void GetVertexProxy(BYTE i, MeshPointProxy& proxy) const;

    // Locations and proximity.
    Plane::ELocn GetLocation(const Plane& pl) const;
    SimplPointBase::ELocn GetPointLocation(const SMat& p) const;
    bool GetPointLocation(SimplPoint& sp, const double* normal) const;
    bool GetPointLocation2(SimplPoint& sp) const { return GetPointLocation(sp, nullptr); }
    Plane::ELocn GetPointLocation(const SMat& p, const double* normal, double tol) const;
    Plane::ELocn GetVertexLocation(const Vertex* v, const double* normal) const;
    /// −1 when dir lies in the face within tol, 0 when it points to the front, 1 otherwise.
    ETri IsEntering(const SMat& dir, double tol) const;
    int IsAround(const Lineal& line, double tol) const;
    bool IsNear(const Plane& pl, double tol) const;
    bool IsNormal(const double* v, double tol) const;
    /// Whether a corner lies in box. With pList or pFlag every corner is looked at: each corner
    /// outside the box that follows, in corner order, one inside it goes into pList, kept in
    /// ascending pointer order without repeats, and sets *pFlag.
    bool IsIntersection(const BoxEx& box, TWPtrList<Vertex>* pList, bool* pFlag) const;
    /// The same, with those corners appended to `crossing` as they come, for a caller that
    /// gathers them over many triangles and orders them once with the batch `InsertOrdered`.
    bool IsIntersection(const BoxEx& box, std::vector<Vertex*>& crossing, bool* pFlag) const;
    double Dist(const SMat& p, SMat* pNearest, SimplPoint* sp) const;
    double Dist(const Vertex* v, SMat* pNearest, SimplPoint* sp) const;
    double GetDistEdge(const SMat& p, SMat* pNearest) const;

    // Intersections; each answers the number of points found.
    int CalcIntersSegm(const Segment& s, SimplIntersInfo& info, SMat& nOut) const;
    /// 0 for a missing edge or one without both ends.
    int CalcInters(const VertexSegmentBase* e, SimplIntersInfo& info, SMat& nOut) const;
    int CalcIntersection(const Lineal& line, SimplIntersInfo& info, SMat* pN) const;
    /// `CalcInters`, then the record names this simplex.
    int CalcIntersection(const VertexSegmentBase* e, SimplIntersInfoEx& info, SMat& nOut) const;
    /// The segment against the triangle of this simplex with the given normal, or the face normal.
    int CalcIntersSegmNormalIn(const Segment& s, SimplIntersInfoEx& info, const double* normal) const;
    /// 0 for a missing normal, a missing edge or one without both ends.
    int CalcIntersSegmNormalIn(const VertexSegmentBase* e, SimplIntersInfoEx& info, const double* normal) const;
    int GetEdgePointInDirection(const PlanealLoc& loc, SMat& p, bool& bFlag, bool* pAtCorner, bool b) const;
    int GetEdgePointIndirection(const Lineal& line, SMat& p, bool* pAtCorner) const;

    // Geometric validity and comparison.
    bool IsValidGeom(double tol) const;
    bool IsValidGeometry(double) const { return true; }
    bool IsValidAngles(double* pAngles, bool bLengthBased, double minAngle) const;
    /// Whether dividing side `side` at p keeps the angles at its ends and its apex at least minAngle.
    bool IsValidDivisionPoint(int side, const SMat& p, double minAngle) const;
    bool IsSameGeometry(const Triangle3D& t, double tol) const;
    bool IsSameGeometry(const Simplex* other, double tol) const;

    /// Corner arithmetic modulo 3, negative k included.
    static int ZCorner(int k) { return ZGroup::Factorize(3, k); }

private:
    const SMat& Point(int i) const;
    /// The corner that holds v itself, −1 when none.
    int FindIdentical(const Vertex* v) const;
    /// Of two corners, whether their vertices are linked through a twin.
    static bool AreTwins(const Vertex* a, const Vertex* b);
    void BuildTriangle(Triangle3D& out, bool bStoredNormal) const;
    bool ReportInvalid(bool bReport, const char* text) const;
    /// Inserts v into list kept in ascending pointer order; a pointer already there is skipped.
    static void InsertOrdered(CTypedPtrList<CObList, Vertex*>& list, Vertex* v);
    /// The corners outside box that follow one inside it, in corner order, into `out`; their
    /// count. `inside` tells whether a corner lies in the box.
    int CrossingCorners(const BoxEx& box, Vertex* out[2], bool& inside) const;

    Vertex* m_pVtx[3] = {nullptr, nullptr, nullptr};
    BYTE m_btNormalInd[3] = {0, 0, 0};
    SimplexEx* m_pEx = nullptr; ///< owned
    BYTE m_btFlags = 0;
};

} // namespace svgeom
