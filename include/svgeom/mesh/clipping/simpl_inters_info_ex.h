#pragma once
/// `SimplIntersInfoEx`: where a segment meets a triangle of a mesh. The math record of the hit,
/// the triangle it was computed on, and the mesh vertex found at the hit or made for it. Hits are
/// snapped to the triangle's corners and sides with tolerances that depend on the mesh around them.

#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/math/simpl_inters_info.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class IntersInfo;
class MeshPointProxy;
class Simplex;
class Vertex;
class VertexSegment;

class SimplIntersInfoEx : public SimplIntersInfo
{
public:
    /// `StickGeometry`: hit 0 moved onto a corner or a side.
    static constexpr BYTE kStuckSimplex = 4;
    /// `IsNearEdge`: the weight above which the math record's estimate decides.
    static constexpr double kEstimateWeight = 0.3;
    /// `GetNearestSide`: how many times the angle must fit into the corner before the next side
    /// is looked at.
    static constexpr double kCornerAngleFactor = 2.2;

    SimplIntersInfoEx() = default;
    SimplIntersInfoEx(const SimplIntersInfoEx&) = default;
    SimplIntersInfoEx& operator=(const SimplIntersInfoEx&) = default;
    ~SimplIntersInfoEx() override = default;

    /// The math record, the triangle and the vertex; the stored flag stays.
    void Copy(const SimplIntersInfoEx& other);
    /// The math record only.
    void Copy(const IntersInfo& other);
    void CopyBase(const SimplIntersInfo& other) { SimplIntersInfo::operator=(other); }
    /// The triangle and the vertex of p, and p's place as hit k.
    void CopyMeshPoint(BYTE k, const MeshPointProxy& p);
    /// Hit k as a mesh point, with the vertex at a corner hit decided first.
    void GetMeshPoint(BYTE k, MeshPointProxy& p);

    /// Intersects s with the record's triangle and decides the vertex; the number of hits.
    int CalcIntersSegm(const Segment& s, double* normal);
    /// The record's triangle becomes the simplex's.
    void UpdateTri3D();
    /// A new vertex at hit 0 with `rank` normal slots; not stored.
    Vertex* CreateVtx(WORD rank) const;
    Vertex* GetVertex() const { return m_pVertex; }
    void SetVertex(Vertex* v);
    /// The vertex at hit 0: the triangle's corner for a corner hit, else none; then decided.
    Vertex* StoreVertex();
    /// The topological segment of the side hit 0 lies on; none.
    VertexSegment* GetSide(bool bStrict) const;
    /// −1 at a corner; 1 when hit 0's side is a boundary of the mesh, 0 when it is inside or none.
    ETri IsMeshEdge() const;
    BYTE GetNearestSide(BYTE k, const Triangle3D& tri, bool bPrev, double angle) const;
    /// Whether the hit lies near a side by the angles a and b: a trusted estimate of the thinnest
    /// piece below a says yes and one above b says no; otherwise yes when some corner of the
    /// simplex has widened by less than a since the record was made. On yes pSide gets hit 0's nearest
    /// side, on no the estimate's side.
    bool IsNearEdge(double a, double b, BYTE* pSide) const;
    /// `kStuckSimplex` when hit 0 moved onto a corner or a side, else 0.
    BYTE StickGeometry();
    /// Moves p onto a corner or a side of the triangle within the mesh's tolerances there.
    bool StickSimplex(SimplPoint& p) const;
    void Reset();
    void ResetAll();

    bool IsCornerHit() const { return m_hit[0].m_eLocn == SimplPointBase::locnCorner; }
    bool IsEdgeHit(bool bStrict) const { return m_hit[0].IsOnEdge(bStrict); }

    Simplex* m_pSimplex = nullptr;
    Vertex* m_pVertex = nullptr;
    bool m_bVertexStored = false;

private:
    /// Hit 0's nearest side into pSide, when given; true.
    bool GiveNearestSide(BYTE* pSide) const;
    /// p's distances to the record triangle's sides and corners.
    void Distances(const SimplPoint& p, double* toSides, double* toCorners) const;
};

} // namespace svgeom
