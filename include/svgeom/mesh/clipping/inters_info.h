#pragma once
/// `IntersInfo`: one crossing between an edge of one mesh and a triangle of the other: the
/// triangle side of the hit (`m_info`) and the edge side of each hit (`m_segPoint`). Many
/// operations take a mesh id: the id of the triangle's mesh (`m_btSimplexMesh`) asks about the
/// triangle's side of the crossing, any other id about the edge's side.
///
/// `ListIntersectInfo` lists triangle records and destroys those it drops.

#include "segment_point_ex.h"
#include "simpl_inters_info_ex.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/platform/object.h"

namespace svgeom {

class Normal;
class RangeEx;
class SimplexEx;
class VertexFormat;

class IntersInfo : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(IntersInfo)
public:
    /// The mesh id of a new record: neither mesh.
    static constexpr BYTE kNoMesh = 0xFF;
    /// The side answered when there is none.
    static constexpr WORD kNoSide = 65535;
    /// The normal slots of a vertex made at a hit.
    static constexpr WORD kNewVertexRank = 2;

    IntersInfo() { Construct(); }
    explicit IntersInfo(Simplex* s);
    explicit IntersInfo(const IntersInfo* src);
    IntersInfo(const IntersInfo&) = delete;
    IntersInfo& operator=(const IntersInfo&) = delete;
    ~IntersInfo() override = default;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}
    virtual bool IsCoplanar() const { return false; }

    void Construct();
    void Copy(const IntersInfo* src);
    void Reset();
    void ResetAll();

    // The hit.
    SimplPoint& SP() { return m_info.m_hit[0]; }
    SegmentPoint& SG() { return m_info.m_segPt[0]; }
    SMat& pt() { return m_info.m_hit[0].m_pt; }
    void GetPoint(SMat& out) const { out = m_info.m_hit[0].m_pt; }
    double* GetPointData() { return &m_info.m_hit[0].m_pt[0]; }

    // The elements on either side.
    /// The edge's mesh id.
    BYTE GetSegmentID() const { return static_cast<BYTE>(1 - m_btSimplexMesh); }
    VertexSegment* GetSegment() const { return m_segPoint[0].m_pSegment; }
    VertexSegment* GetSegment(BYTE id) const;
    VertexSegment* GetSegmentCheckSide(BYTE id) const;
    void SetSegment(VertexSegment* s);
    SimplexEx* GetSimplex() const;
    Simplex* GetSimplex(BYTE id) const;
    Simplex* GetAdjacentSimplex(BYTE id, bool& bOther, WORD* pSide) const;
    VertexSegment* GetSide(bool bStrict) const { return m_info.GetSide(bStrict); }
    static VertexSegment* GetSide(const SimplIntersInfo& rec, const SimplexEx* s);
    /// The side or corner of s that the crossing lies on, for the given mesh.
    int GetSide(const SimplexEx* s, BYTE id);
    VertexSegment* GetSideSegment(const SimplexEx* s, BYTE id);
    bool IsSide(const VertexSegment* s) const;

    // Where the hit lies.
    bool IsCornerHit(BYTE id) const;
    bool IsCornerHit() const { return m_info.IsCornerHit(); }
    bool IsEdgeHit(bool bStrict) const { return m_info.IsEdgeHit(bStrict); }
    bool IsInternal() const { return !IsEdgeHit(false); }
    bool IsOnEdge(BYTE id, int k) const;
    bool IsOnEdge(int k) const;
    bool IsSimplexEdge(BYTE id, bool bStrict) const;

    // Vertices at the hit.
    Vertex* GetVtxExistent(BYTE id, int k) const;
    /// The existing vertex of that side, a clone of the other side's, or a new one.
    Vertex* GetVertex(BYTE id, int k, VertexFormat* f);
    Vertex* GetVtx(BYTE id, VertexFormat* f) { return GetVertex(id, 0, f); }
    void SetVtx(BYTE id, Vertex* v);
    Vertex* CreateVtx(BYTE id);
    /// A new vertex at the hit with the normals of both sides, r0 of them from the first.
    Vertex* CreateMergedProxyVtx(WORD& r0);
    WORD GetRank(BYTE id) const;
    void GetNormals(BYTE id, Normal* out) const;

    // Measures.
    double GetParam(const VertexSegment* s) const;
    double GetParam(const VertexSegment* s, BYTE id) const;
    /// Whether the other mesh's triangle across the cut edge enters the triangle's side.
    ETri IsEntering(bool b);
    BYTE StickGeometry();
    void StoreVertexes();
    /// Refreshes the triangle and its normal in the math record; false without one.
    bool Update();

    Simplex* m_pAdjacentSimplex = nullptr;
    BYTE m_btSimplexMesh = kNoMesh;
    SimplIntersInfoEx m_info;
    SegmentPointEx m_segPoint[2];

private:
    bool IsSimplexMesh(BYTE id) const { return id == m_btSimplexMesh; }
};

class ListIntersectInfo : public TWPtrListBase2<SimplIntersInfoEx>
{
public:
    /// The bounds of the ranges that `DeleteRange(v, …)` builds.
    static constexpr double kUnbounded = 1e307;

    /// Destroys every record with option 3 whose hit's segment parameter lies in range (bIn) or
    /// outside it.
    void DeleteRange(const RangeEx& range, bool bIn, double tol);
    /// The same for [−∞, v] (bBelow) or [v, ∞], v itself included when bClosed.
    void DeleteRange(double v, bool bBelow, bool bClosed, double tol);
};

} // namespace svgeom
