#pragma once
/// The point of every mesh, edge and strip: a position, one unit normal for each smooth side of
/// the surface that meets there, the surface parameters at which it was sampled, a data word, a
/// 16-bit reference count and an optional extension layer.

#include "normal.h"
#include "svgeom/foundation/base/pooled_object.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/smat.h"

#include <cstdint>
#include <memory>

namespace svgeom {

class Lineal;
class MFrame;
class RangeMulti;
class RangeR1;
class SVScale;
class VertexEx;
class VertexFormat;
namespace OG {
class Vertex;
} // namespace OG
enum EValidLevel : std::int32_t;

class Vertex : public CObject, public PooledObject
{
    SVGEOM_DECLARE_SERIAL(Vertex)
public:
    /// Flag k is bit k of the flag byte.
    enum EFlag : std::uint8_t
    {
        eFlagListed = 0,        ///< transient mark of mesh walks; never carried by clones and replicas
        eFlagUser = 1,          ///< free for callers
        eFlagCutSide = 2,       ///< made on a side by a mesh cut
        eFlagAxialSingular = 3, ///< separate normals for the two axial sides
        eFlagCrossSingular = 4, ///< separate normals for the two cross sides
    };

    /// The reference count that marks a member of a vertex array, which its array owns.
    static constexpr std::uint16_t kArrayMember = 0xFFFF;
    /// The largest rank of a valid vertex.
    static constexpr int kMaxRank = 100;
    /// The most normals a vertex can hold: its rank is 16 bits. Operations that would pass it
    /// stop at it.
    static constexpr int kMaxStoredRank = 0xFFFF;
    /// Coordinates beyond this magnitude make a vertex invalid.
    static constexpr double kMaxCoordinate = 1e10;
    /// Lengths and dot products below this count as zero.
    static constexpr double kTolerance = 1e-10;
    /// The archive size of a vertex without normals: the position as three floats, the flag byte
    /// and the 16-bit rank.
    static constexpr unsigned kStoredHeadSize = 15;
    /// The archive size of a vertex with one normal.
    static constexpr unsigned kStorageSizeOneNormal = 27;

    /// At the origin, rank 0, reference count 1, flags 0, no layer.
    Vertex() = default;
    Vertex(double x, double y, double z) : m_coord(x, y, z) {}
    explicit Vertex(const double* p) : m_coord(p) {}
    explicit Vertex(const SMat& p) : m_coord(p) {}
    /// Rank normals, each (1, 0, 0).
    explicit Vertex(int rank);
    /// Position and one normal, stored as given (not normalised).
    Vertex(double x, double y, double z, double nx, double ny, double nz);
    Vertex(const SMat& p, const SMat& n);
    /// At the line's point with its direction as the one normal.
    explicit Vertex(const Lineal& line);
    /// A default vertex whose reference count is count.
    Vertex(std::uint16_t count, int);
    /// Flags, position and normals by value; count 1, default surface parameters, no layer.
    Vertex(const Vertex& v);
    /// Position, flags, rank, surface parameters and every normal (normalised) of a legacy vertex;
    /// for rank 1 the averaged mark of its first normal too.
    explicit Vertex(OG::Vertex& v);
    /// What the legacy constructor takes, into a vertex made elsewhere (of the mesh's format).
    void Copy(const OG::Vertex& v);
    /// A new legacy vertex with the position, the rank and every normal; the caller owns it.
    OG::Vertex* CloneOG() const;
    /// Deletes the extension layer, then the normal array.
    ~Vertex() override;

    /// Back to the state of a new vertex: count 1, rank 0, flags 0, origin, no layer.
    void Construct();
    /// Position p, one normal n as given.
    void Construct(const SMat& p, const SMat& n);
    /// A new vertex of the class that format f asks for.
    static Vertex* Create(VertexFormat* f);

    // Position, distance and comparison.
    /// Copies the position only.
    Vertex& operator=(const Vertex& v);
    void CopyNoNormals(const Vertex* v);
    void Copy(const double* p) { m_coord.Set(p); }
    void Set(double x, double y, double z) { m_coord.Set(x, y, z); }
    void SetPoint(const SMat& p) { m_coord = p; }
    void GetPoint(SMat& out) const { out = m_coord; }
    const SMat& GetPoint() const { return m_coord; }
    /// Writes the position as three floats.
    void GetPosition(float* out) const;
    double operator[](int i) const { return m_coord[i]; }
    double& operator[](int i) { return m_coord[i]; }

    Vertex& operator*=(double k);
    Vertex& operator+=(const Vertex& v);
    /// Adds the number to each coordinate.
    Vertex& operator+=(double d);
    Vertex& operator-=(const Vertex& v);
    /// A copy of this vertex with its position times k.
    Vertex operator*(double k) const;
    /// New vertices whose positions are this one's minus or plus v's; nothing else is taken.
    Vertex operator-(const Vertex& v) const;
    Vertex operator+(const Vertex& v) const;
    friend Vertex operator*(double k, const Vertex& v);
    friend Vertex operator-(const Vertex& v);
    void Translate(const SMat& d) { m_coord += d; }

    double SqDist(const double* p) const;
    double SquareDist(const Vertex* v) const { return m_coord.SquareDist(v->m_coord); }
    double Dist(const double* p) const;
    double Dist(const Vertex* v) const { return m_coord.Dist(v->m_coord); }
    double DistMax(const Vertex* v) const { return m_coord.DistMax(v->m_coord); }
    /// `Dist(v)`, or `DistMax(v)` when tol exceeds both that distance and this vertex's x.
    double Dist2(const Vertex* v, double tol) const;
    /// Every coordinate within tol of the given one.
    bool Is(double x, double y, double z, double tol) const;
    /// False for a null v; otherwise every coordinate within tol.
    bool IsSame(const Vertex* v, double tol) const;
    /// The squared distance to p is below 1e-7.
    bool operator==(const double* p) const { return Near(p); }
    bool Near(const double* p) const;
    /// Same place within the tolerance and, when this vertex has normals, equal normals.
    bool operator==(const Vertex& v) const;
    /// (a − this)·(b − this).
    double Prod(const Vertex* a, const Vertex* b) const;
    /// The angle at this vertex between the directions to a and b; throws `GeometryException`
    /// when either direction is shorter than the tolerance.
    double Angle(const Vertex* a, const Vertex* b) const;
    /// The position in f's plane coordinates, when out is given.
    void GetProjection(const MFrame& f, C2DPoint* out) const;

    // Normals.
    int GetRank() const { return m_wRank; }
    bool IsRegular() const { return m_wRank == 1; }
    /// A rank kept in the low three bits of a byte.
    static int GetRank(unsigned char b) { return b & 7; }
    /// Changes the number of normals; with fill, new normals take the average of the old ones.
    /// True when the rank changed.
    bool SetRank(int n, bool fill);
    /// Storage of rank default normals where there is none.
    void CreateNormals();
    /// Appends the normal at n, normalised; nothing for null n or at `kMaxStoredRank`. Returns
    /// the rank.
    std::uint16_t AddNormal(const float* n);
    /// Appends n as given; nothing at `kMaxStoredRank`. Returns the rank.
    int AddNormal(const SMat& n);
    /// Appends n's vector as given, as `AddNormal(const float*)` appends its normalised one, except
    /// that an array that must grow for it takes room for at least `room` normals: a caller that
    /// expects several more grows the array once. Nothing at `kMaxStoredRank`. Returns the rank.
    std::uint16_t AddNormal(const Normal& n, int room)
    {
        if (IsStorableIndex(m_wRank)) {
            AppendSlot(room).Set(n.GetVector());
        }
        return m_wRank;
    }
    /// Copies normal i out; an index that is not below the rank leaves out unchanged.
    void GetNormal(int i, Normal& out) const;
    void GetNormal(int i, SMat& out) const;
    void GetNormal(int i, float* out) const;
    /// Normal i, or null when i is negative, not below the rank, or there is no storage.
    Normal* GetNormalRef(int i);
    const Normal* GetNormalRef(int i) const;
    double* GetNormalData(int i);
    /// Every normal into out[0 .. rank − 1]; a null out does nothing.
    void GetNormals(Normal* out) const;
    /// Sets normal i normalised, growing the rank to i + 1 when needed; false, with the vector
    /// stored as given, when it is shorter than the tolerance; false and nothing stored for an i
    /// that no rank reaches (negative, or `kMaxStoredRank` and above).
    bool SetNormal(int i, double x, double y, double z);
    /// Sets normal i as given, growing the rank to i + 1 when needed; nothing for an i that no
    /// rank reaches.
    void SetNormal(int i, const SMat& n);
    void SetNormal(int i, const Normal& n);
    /// Sets the normal that a corner on side (a, b) uses (`GetNormalIndex`).
    void SetNormal(const Normal& n, bool a, bool b);
    /// Normal 1 on an axial-singular vertex when second, else normal 0.
    void SetAxiNormal(const Normal& n, bool second);
    /// Normal 1 on a cross-singular vertex when second, else normal 0.
    void SetCrossNormal(const Normal& n, bool second);
    /// The normal that a corner on side (a, b) of a singular vertex uses.
    int GetNormalIndex(bool a, bool b) const;
    /// Normal i becomes the zero vector, not averaged; out of range does nothing.
    void ResetNormal(int i);
    bool IsNormalAveraged(int i) const;
    void SetNormalAveraged(int i, bool averaged);
    /// Adds n to normal 0 and normalises it; a vertex without normals takes n as normal 0.
    void AverageNormal(const Normal& n);
    void AverageNormal(const SMat& n);
    /// Rank 1: normal 0; otherwise the normalised sum (zero for rank 0).
    void GetAverageNormal(SMat& out) const;
    /// The normalised sum of all normals, also for rank 1.
    void GetAverageNormal(Normal& out) const;
    void FlipNormal();
    void Normalize();
    /// 0 for a zero n; else the first non-zero normal nearest in angle to n, −1 when all are zero.
    int FindNearestNormal(const SMat& n) const;
    /// 0 for a zero n; else the first non-zero normal within maxAngle of n, −1 for none.
    int FindNormalGroupGeometric(const SMat& n, double maxAngle) const;
    /// r becomes the range of the normals' dot products with d; true when the rank is at most 1.
    bool GetNormalsRange(const SMat& d, RangeR1& r) const;
    /// Some normal has a dot product with d below −tolerance.
    bool IsProxyFacing(const SMat& d) const;
    /// Front when p lies in front of some tangent plane, else behind when behind one, else on.
    Plane::ELocn GetPointLocation(const SMat& p) const;
    /// Appends v's normals after this vertex's, as many as `kMaxStoredRank` leaves room for; 0 for
    /// a null v, else the new rank.
    std::uint16_t MergeNormals(const Vertex* v);
    /// Joins v's normals into this vertex's by angle; the result, which the caller owns, tells
    /// where each of v's normals went (0xFFFF for a new one past `kMaxStoredRank`, which is not
    /// kept). Null for a null v.
    std::unique_ptr<std::uint16_t[]> MergeNormalsEx(const Vertex* v, double angle);
    /// Keeps the normals marked used; the result maps old to new indices (0xFFFF for removed
    /// ones), null when nothing changes.
    std::unique_ptr<std::uint16_t[]> RemoveUnusedNormals(const bool* used);
    /// Moves the position by d along the average normal.
    void Offset(double d);

    // Transformations of the position and every normal.
    void DoScale(const SVScale& s);
    /// Normals are turned with the point and kept as computed, not renormalised.
    void Rotate(const Lineal& axis, double angle);
    void ToGlobal(const MFrame* f);
    void Transform(const MFrame& f) { ToGlobal(&f); }
    void ToGlobalNoNorm(const MFrame* f);
    void ToGlobalNorm(const MFrame* f);
    void ToLocal(const MFrame* f);
    /// Without a plane, negates z of the position and of every normal; else mirrors in p.
    void SwapFrameOrientation(const Plane* p);
    void SwapCoords(int i, int j);

    // Copies, clones and replicas.
    /// Position, flags, rank, surface parameters and normals by value; the reference count and
    /// the extension layer stay this vertex's own.
    void Copy(const Vertex& v);
    /// full: `Copy(v)`; otherwise the position only. Returns false.
    bool Copy(const Vertex& v, bool full);
    /// Position, flags, normals by value and surface parameters.
    void CopyByVal(const Vertex& v);
    /// Position, flags (without the listed mark) and normals by value.
    void ReplicateNoEx(const Vertex& v);
    /// `ReplicateNoEx`, and v's extension layer cloned for f in place of this one's.
    void Replicate(const Vertex& v, VertexFormat* f);
    /// A new vertex of format f with this one's position, flags (without the listed mark) and
    /// normals.
    Vertex* CloneBase(VertexFormat* f) const;
    /// A full replica of format f, through the layer's clone when there is a layer (null when
    /// that gives none). With link, this vertex's data word names the replica, its twin.
    Vertex* CloneEx(VertexFormat* f, bool link);
    Vertex* Clone(VertexFormat* f) { return CloneEx(f, true); }

    // Data word, twin and extension layer.
    DWORD_PTR GetData() const { return m_param.GetData(); }
    void SetData(DWORD_PTR data) { m_param.SetData(data); }
    /// viaData: the float at the address in the data word (0 for none); else the data word as a float.
    float GetDataFloat(bool viaData) const;
    void SetDataFloat(const float& value) { m_param.SetDataFloat(value); }
    Vertex* GetTwin() const { return reinterpret_cast<Vertex*>(GetData()); }
    /// Makes the twin name this vertex.
    void ConnectTwin();
    VertexEx* GetExLayer() const { return m_pExLayer; }
    /// Sets the layer pointer; a previous layer is let go, not deleted.
    void AttachExLayer(VertexEx* layer);
    void ClearExLayer();
    /// The layer's type, 255 without a layer.
    unsigned char GetType() const;
    /// True without a layer; otherwise whether the layer's owner is this vertex.
    bool IsValidLink() const;

    const C2DPoint& GetParam() const { return m_param; }
    C2DPoint& GetParam() { return m_param; }

    // Reference count, flags and validity.
    /// Adds a reference; an array member and a full count stay as they are.
    void AddRef();
    /// Drops a reference and deletes the vertex when none is left; an array member stays.
    void Release();
    std::uint16_t GetRefCount() const { return m_wRefCount; }
    void SetArrayMember() { m_wRefCount = kArrayMember; }
    bool IsArrayMember() const { return m_wRefCount == kArrayMember; }
    unsigned char GetFlags() const { return m_btFlags; }
    void SetFlags(unsigned char flags) { m_btFlags = flags; }
    bool GetFlag(EFlag flag) const;
    void SetFlag(EFlag flag, bool value);
    /// `SetFlag`; returns false.
    bool SetFlagModified(EFlag flag, bool value);
    /// 0, 1, 2 and 3 stay; every other value gives 4.
    static EFlag ByteToFlag(unsigned char b);
    bool IsAxiSingular() const { return GetFlag(eFlagAxialSingular); }
    bool IsCrossSingular() const { return GetFlag(eFlagCrossSingular); }
    void SetAxialSingular() { SetFlag(eFlagAxialSingular, true); }
    void SetCrossSingular() { SetFlag(eFlagCrossSingular, true); }
    /// Finite coordinates and normals within bounds, a rank of at most `kMaxRank`, and enough
    /// normals for the singular flags.
    bool IsValid() const;
    /// Every normal becomes zero, not averaged; below the move level the rank becomes 0 too.
    void Reset(EValidLevel level);
    /// Sends one line describing the vertex to the debugger output.
    virtual void Pr() const;
    static unsigned GetStorageSizeUpperEstim() { return kStorageSizeOneNormal; }
    /// Byte offset in a vertex of 0 the position, 1 the rank, 2 the normal storage pointer,
    /// 3 the first surface parameter; −1 for any other k.
    static short GetMemberOffset(int k);
    /// The number of doubles of a snapshot, 3 × (rank + 1); with out, writes the position and
    /// each normal there.
    unsigned long PushState(unsigned char, double* out) const;
    /// Reads back a snapshot for the current rank; 0 for a null in.
    unsigned long PopState(unsigned char, const double* in);
    /// Orders two vertices by the float they carry, then by their normals along d.
    ETri IsGreaterThan(const Vertex* v, bool viaData, bool& equal, const SMat* d) const;

    // The common element protocol; a vertex keeps no saved states.
    void Pop() {}
    void DiscardModified() {}
    void ResetStack() {}
    void UpdateState() {}
    void GetRange(RangeMulti&) const {}
    void PopModified(bool) {}
    void SetModifiedFlag(bool) {}
    void SetSelected(bool) {}
    bool IsModified() const { return false; }

    /// The plain form: position as floats, flag byte, rank and the normals as floats.
    void Serialize(CArchive& ar) override;
    /// Writes the plain form, most of it in one piece.
    void Store(CArchive& ar) const;
    /// The bytes of the plain form: the head and 12 for each normal.
    std::size_t GetStoredSize() const { return kStoredHeadSize + std::size_t{m_wRank} * Normal::kStoredSize; }
    /// Writes the plain form to out, which has room for `GetStoredSize()` bytes; out past it returned.
    unsigned char* Store(unsigned char* out) const;

private:
    /// The room of an array that a rank growing one at a time first needs: a vertex that gets a
    /// second normal mostly keeps two to four.
    static constexpr int kFirstGrownRoom = 4;

    bool HasNormalArray() const { return m_pNormals && m_pNormals != &m_normal; }
    void FreeNormalArray();
    /// Rank r becomes n > r, n ≥ 2, in an owned array that grows by doubling, from room for
    /// `firstRoom` when the rank grows by one: the first r normals keep their vectors, the others
    /// become (1, 0, 0), or with `fill` the average of the first r; none stays marked averaged.
    void GrowNormals(int r, int n, bool fill, int firstRoom = kFirstGrownRoom);
    /// Normal i, growing the rank to i + 1 first when needed; i must lie in 0 .. kMaxStoredRank − 1.
    Normal& NormalSlot(int i);
    /// The slot of a new last normal, the rank grown by one as `NormalSlot` grows it, an array that
    /// must grow taking room for at least `room`; the rank must be below `kMaxStoredRank`.
    Normal& AppendSlot(int room)
    {
        const int r = m_wRank;
        if (HasNormalArray() && r >= 1 && r < m_wNormalRoom) {
            // Within the array's room, as growing the rank by one does: no normal stays averaged.
            for (int i = 0; i <= r; ++i) {
                m_pNormals[i].SetAveraged(false);
            }
            ++m_wRank;
            return m_pNormals[r];
        }
        if (r == 0 && !HasNormalArray()) {
            // The first normal takes the vertex's own slot, as growing the rank to one does.
            m_pNormals = &m_normal;
            m_wRank = 1;
            return m_normal;
        }
        return GrowSlot(room);
    }
    /// `AppendSlot` where the array has no room or there is none.
    Normal& GrowSlot(int room);
    /// Whether some rank reaches normal i.
    static bool IsStorableIndex(int i) { return i >= 0 && i < kMaxStoredRank; }
    /// Owns layer, which a layer's clone brings; the vertex that carried it is deleted.
    void AdoptLayer(VertexEx* layer);
    /// Copies v's rank and normals by value.
    void CopyNormals(const Vertex& v);

    SMat m_coord;
    C2DPoint m_param;
    Normal* m_pNormals = nullptr;
    /// The own slot may overlap: the flag byte and the counts after it take the bytes that the
    /// normal leaves free at its end, which keeps a vertex at 136 bytes.
    [[no_unique_address]] Normal m_normal;
    std::uint8_t m_btFlags = 0;
    std::uint16_t m_wRank = 0;
    std::uint16_t m_wRefCount = 1;
    /// The normals that the owned array has room for; 0 without one.
    std::uint16_t m_wNormalRoom = 0;
    VertexEx* m_pExLayer = nullptr; ///< owned
};

/// Reads a vertex object record of class "Vertex".
CArchive& operator>>(CArchive& ar, Vertex*& v);

} // namespace svgeom
