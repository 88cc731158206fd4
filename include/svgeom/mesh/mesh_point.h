#pragma once
/// Points on a mesh: a position with its place on one triangle, inside it, on side k or at
/// corner k. `MeshPoint` is the light form that surface points keep; `MeshPointProxy` the working
/// form, which also knows the vertex at its corner and the mesh edge of its side and keeps them
/// consistent with the place.

#include "svgeom/foundation/math/planeal.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/simpl_point.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class Simplex;
class SimplexEx;
class SurfacePoint;
class Vertex;
class VertexSegment;
class VertexSegmentBase;

class MeshPoint : public SimplPointBase
{
public:
    /// How far from its triangle a valid point may lie.
    static constexpr double kSimplexTolerance = 1e-8;
    /// How far from its corner's vertex or its side's edge a valid point may lie.
    static constexpr double kElementTolerance = 1e-7;

    MeshPoint() { Construct(); }
    MeshPoint(const MeshPoint& other) : SimplPointBase() { Copy(other); }
    MeshPoint& operator=(const MeshPoint& other)
    {
        Copy(other);
        return *this;
    }
    ~MeshPoint() override = default;

    /// No place, no triangle.
    void Construct();
    void Copy(const MeshPoint& other);
    void CopyBase(const SimplPointBase& other) { SimplPointBase::operator=(other); }

    Simplex* GetSimplex() const { return m_pSimplex; }
    void SetSimplex(Simplex* s) { m_pSimplex = s; }
    /// The vertex at the point's corner; none off a corner.
    Vertex* GetVertex() const;
    /// The corner whose vertex lies nearest, the lower on a tie; −1 without a triangle.
    int FindNearestVertex() const;
    Vertex* GetNearestVertexMin() const;
    /// The nearer end of the side nearest to the point; the later corner on a tie.
    Vertex* GetNearestVertex() const;
    /// The point lies on its triangle, and on the vertex or edge that its place names; false for a
    /// corner or side number outside the triangle.
    bool IsValid() const;
    /// Moves the point onto a corner (`SimplPoint` modes).
    void SnapToVertex(BYTE mode);

    Simplex* m_pSimplex = nullptr;
};

class MeshPointProxy : public SimplPoint
{
public:
    /// A side parameter this small but positive is neither at the corner nor off it.
    static constexpr double kMinSideParam = 1e-9;
    /// Lengths and parameters below this count as zero.
    static constexpr double kTolerance = 1e-10;

    MeshPointProxy() = default;
    MeshPointProxy(const MeshPointProxy& other) : SimplPoint() { Copy(other); }
    explicit MeshPointProxy(const MeshPoint& p) { CopyMeshPoint(p); }
    /// A point on the edge e (loc 1) or at one of its ends (loc 2, 3), placed on e's first triangle.
    MeshPointProxy(const SMat& p, VertexSegmentBase* e, Segment::ELocn loc);
    MeshPointProxy& operator=(const MeshPointProxy& other)
    {
        Copy(other);
        return *this;
    }
    ~MeshPointProxy() override = default;

    void Construct();
    void Copy(const MeshPointProxy& other);
    void CopyBase(const SimplPoint& other) { SimplPoint::operator=(other); }
    /// The triangle and the place of p, then the vertex and the edge they imply.
    void CopyMeshPoint(const MeshPoint& p);
    /// The triangle and the position of a surface point, placed on the triangle.
    void CopySurfacePoint(SurfacePoint* sp);
    void CopyTo(MeshPoint& p) const;

    /// The vertex at the corner; with `bUpdate` the stored vertex follows the triangle's.
    Vertex* GetVertex(bool bUpdate);
    /// The topological segment of the side the point lies on; none when there is none.
    VertexSegment* GetSide(bool bStrict) const;
    /// At a corner its vertex; on a side the side's next (`bNext`) or first corner.
    Vertex* GetNextVertex(bool bNext) const;
    /// The side of the common triangle that carries both points; −1.
    int FindLinkingSegment(const MeshPointProxy* other) const;
    /// The normal at the point: interpolated inside, the vertex's or the side's average.
    void GetAverageNormal(SMat& n);
    /// Of the normals at the point, the one nearest to ref.
    void GetNearestNormal(const SMat& ref, SMat& n);
    Planeal::EOrientation GetSegmentProxyOrientation(SimplexEx* s, unsigned short j) const;
    bool IsSameEx(const MeshPointProxy& other) const;
    bool IsValid() const;
    void SnapToVertex(BYTE mode);

    /// `UpdateSegment`, then `GetVertex(true)`.
    void Update();
    void UpdateSegment();
    void UpdateSide();
    void UpdateSideLength();
    void UpdateSideParam();
    void UpdateBarCoords();
    void UpdateFromSimplexAndPoint();
    /// The position from the place: the corner's vertex, or the point along the side.
    void UpdatePoint();

    Simplex* m_pSimplex = nullptr;
    Vertex* m_pVertex = nullptr;
    VertexSegmentBase* m_pSegment = nullptr;
};

} // namespace svgeom
