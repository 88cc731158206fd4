#pragma once
/// `VertexListBase`: a list of vertex pointers as meshes, clipping, strips and persistence use it.
/// Membership is a pointer: the list owns no vertex by itself. `Clear` releases the listed vertices,
/// the framework list's `RemoveAll` only unlists them. Indices are 0-based, counted from the head.

#include "svgeom/foundation/base/ranges/ranges_pos.h"
#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/init_status.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <memory>
#include <unordered_map>

namespace svgeom {

class BoxEx;
class PCEx;
class PointArray;
class PointArraySection;
class VertexStrip;

/// A list of newly allocated position vectors; whoever fills it releases them (`Clear`).
using PointSetSV = TWPtrListBase2<SMat>;

class VertexListBase : public TWPtrList<Vertex>
{
public:
    /// The tolerance with which `SortPoints` matches a point to a vertex.
    static constexpr double kSortTolerance = 1.8e-6;
    /// `GetMinSegmentLength` of a list without a segment.
    static constexpr double kNoSegmentLength = 1e306;
    /// The tolerance of the distance between consecutive vertices.
    static constexpr double kSegmentTolerance = 1e3 * Vertex::kTolerance;
    /// The factor from a search tolerance to the tolerance of `Vertex::Dist2`.
    static constexpr double kDistTolFactor = 20.0;

    VertexListBase() = default;
    /// Leaves the vertices alone.
    ~VertexListBase() override = default;

    /// Appends v unless it is listed already (then null and nothing inserted). Membership is kept in
    /// a set, so a long run of insertions stays linear; the set follows the list through the list's
    /// change stamp and is rebuilt when other list operations changed the list anywhere.
    POSITION AddVertex(Vertex* v);
    /// The position of v's first node, from the membership set; null when v is not listed.
    POSITION FindPosition(const Vertex* v);
    /// One reference more on every listed vertex.
    void AddRefAll();
    /// `AddRefAll` on other, then other's vertices appended; nothing for a null other.
    void AddTailRef(VertexListBase* other);
    /// Every listed vertex loses one reference (deleted at 0), then the list is emptied.
    void Clear();
    /// Appends the vertices of the strip's vertex list.
    void Copy(VertexStrip* strip);
    /// Appends n new default vertices.
    void Create(unsigned n);
    /// With `m_bKeep` set only clears it; otherwise the list deletes itself (made with `new`).
    void Detach();
    /// The vertex at index i; null out of range.
    Vertex* GetAtIndex(unsigned i) const;
    /// Appends v unless `seen` holds it; with `bAddRef` one reference more on v in either case.
    void ListUnique(Vertex* v, CMapPtrToPtr& seen, bool bAddRef);
    /// Sets the transient listed mark (`Vertex::eFlagListed`) of each vertex from the head, stopping
    /// at the first one that carries it already, as `MapListed` stops at the first one its map holds.
    void MarkListed() const;
    /// Clears the listed mark of every vertex.
    void ClearListedMarks() const;

    /// The first vertex from `start` (the head when null) strictly nearer than tol to p, skipping
    /// `exclude`; its index counted from `start` goes to pIndex. Null when none.
    POSITION FindVertexByVal(const double p[3], const Vertex* exclude, unsigned* pIndex, double tol,
                             POSITION start) const;
    /// The first vertex and the first later one within tol of it; an empty range when none.
    RangePos FindGeomDuplicates(double tol) const;
    /// The positions of the vertices matched by pts, in list order (the first point stands for the
    /// head); null when pts is empty or a point matches no vertex. The caller owns the array, which
    /// holds `pts.GetSize()` positions.
    std::unique_ptr<POSITION[]> SortPoints(const PointArray& pts) const;

    /// The shortest distance between consecutive vertices; `kNoSegmentLength` below two vertices.
    double GetMinSegmentLength() const;
    /// The third coordinate of the first vertex; 0 for an empty list.
    double GetAxiPosn() const;
    /// Every vertex's third coordinate within `Vertex::kTolerance` of the first's; true when empty.
    bool IsVertical() const;

    /// Coordinate c (below 3) of every vertex becomes value.
    void SetAll(BYTE c, double value);
    void SetVertexFlags(BYTE flags);
    /// Unlists every vertex whose flag f equals value.
    void Remove(Vertex::EFlag f, bool value);
    /// Unlists every vertex that does not face dir.
    void RemoveInvisible(const SMat& dir);
    /// With `bInData` each vertex's index goes into its data word; without, into this list's index
    /// map (`GetIndex` answers it), which stands in for a per-vertex index word.
    void StoreIndecies(bool bInData);
    void IncludeInto(BoxEx& box) const;
    /// Appends a new vector per vertex, holding its position.
    void GetPoints(PointSetSV& set) const;
    /// Stores sub as indices into this list under "VI" (-1 for a vertex not listed here), or loads
    /// it back (null for an index out of range).
    void PersistSublist(PCEx& pc, TWPtrList<Vertex>& sub);

    /// The point-cloud section of the list for the debug viewer; the caller owns it.
    PointArraySection* CreateDump() const;
    /// Hands `CreateDump` to the global state's debug channel under this list, written at once
    /// with bFlag; nothing while the list gives no section.
    void Dump(bool bFlag) const;
    void Dp() const { Dump(true); }

    std::uint32_t m_bKeep = 0;
    EInitStatus m_eStatus = eInitStatusDefault;

    /// Makes the next `AddVertex` rebuild the membership set.
    void ResetMembership() { m_memberSignature.m_nCount = -1; }

private:
    /// What tells that the list changed since the membership set was made.
    struct MemberSignature
    {
        int m_nCount = 0;
        std::uint64_t m_nChangeStamp = 0;
        POSITION m_posHead = nullptr;
        POSITION m_posTail = nullptr;
        const Vertex* m_pHead = nullptr;
        const Vertex* m_pTail = nullptr;
        friend bool operator==(const MemberSignature&, const MemberSignature&) = default;
    };

    MemberSignature CurrentSignature() const;
    /// Makes the membership set agree with the list when the list was changed around it.
    void SyncMembers();

    /// Each listed vertex with the position of its first node.
    std::unordered_map<const Vertex*, POSITION> m_members;
    MemberSignature m_memberSignature;
};

} // namespace svgeom
