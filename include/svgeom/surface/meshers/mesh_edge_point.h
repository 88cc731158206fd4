#pragma once
/// `MeshEdgePoint`: one point of an advancing front. It refers to a mesh vertex (position and
/// parameter point in the cell's unit square), which the mesh owns, and carries the inner angle of
/// the front there, an optional sort key that overrides the angle, the slot of its entry in the
/// front's queue and the apex of the triangle already built behind the front segment that starts at it.

#include "front_queue.h"
#include "svgeom/foundation/base/pooled_object.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cstdint>

namespace svgeom {

class VertexFormat;

/// Its memory comes from the pool of small blocks, as its vertex's does: a run makes one or two
/// points a step.
class MeshEdgePoint : public CObject, public PooledObject
{
public:
    /// The value of an angle or priority not yet computed or set.
    static constexpr double kUnset = -1e307;
    /// Priorities above this count as set.
    static constexpr double kSetLimit = -1e306;

    /// No vertex.
    MeshEdgePoint() = default;
    /// Refers to an existing vertex.
    explicit MeshEdgePoint(Vertex* vertex) : m_pVertex(vertex) {}
    /// Creates a new vertex with n normal slots; the caller hands it to a mesh.
    explicit MeshEdgePoint(unsigned short n);
    /// Leaves the vertex alone: the mesh owns it.
    ~MeshEdgePoint() override = default;
    MeshEdgePoint(const MeshEdgePoint&) = delete;
    MeshEdgePoint& operator=(const MeshEdgePoint&) = delete;

    /// The priority when one is set, else the angle.
    double GetPriority() const { return m_dPriority > kSetLimit ? m_dPriority : m_dAngle; }
    /// Stores the angle and clears any priority.
    void SetAngle(double a)
    {
        m_dAngle = a;
        m_dPriority = kUnset;
    }
    void SetPriority(double p) { m_dPriority = p; }
    double GetAngle() const { return m_dAngle; }

    // In line: the steps read points and parameters all the time.
    void GetPoint(SMat& p) const { m_pVertex->GetPoint(p); }
    const SMat& GetPoint() const { return m_pVertex->GetPoint(); }
    double& X(int i) { return (*m_pVertex)[i]; }
    C2DPoint& Par() { return m_pVertex->GetParam(); }
    const C2DPoint& Par() const { return m_pVertex->GetParam(); }
    /// 3D distance of the two vertices.
    double Dist(const MeshEdgePoint& other) const { return GetPoint().Dist(other.GetPoint()); }
    /// The angle at this point's vertex between the directions to a and b.
    double Angle(const MeshEdgePoint& a, const MeshEdgePoint& b) const;

    /// Replicates src's vertex into this point's vertex with format f; copies the parameter point
    /// and the boundary flag.
    void Copy(const MeshEdgePoint& src, VertexFormat* f);
    /// Takes over src's vertex pointer, parameter point and boundary flag.
    void CopyShallow(const MeshEdgePoint& src);
    void CopyVtx(const Vertex* v);
    void SetRank(int n, bool fill);

    Vertex* GetVertex() const { return m_pVertex; }
    bool IsBoundary() const { return m_btBoundary != 0; }
    void SetBoundary(bool b) { m_btBoundary = b ? 1 : 0; }
    /// The slot of the point's entry in its front's queue; `FrontQueue::kNoSlot` while it has none.
    FrontQueue::Slot GetSortPosition() const { return m_sortSlot; }
    void SetSortPosition(FrontQueue::Slot slot) { m_sortSlot = slot; }
    MeshEdgePoint* GetApex() const { return m_pApex; }
    void SetApex(MeshEdgePoint* apex) { m_pApex = apex; }

    /// Not owned.
    Vertex* m_pVertex = nullptr;
    /// 1 for points taken from the cell's sides.
    std::uint8_t m_btBoundary = 0;
    /// Inner angle of the front at the point, in [0, 2π].
    double m_dAngle = kUnset;
    double m_dPriority = kUnset;
    /// The slot of the entry in the front's queue; none while there is none.
    FrontQueue::Slot m_sortSlot = FrontQueue::kNoSlot;
    /// Third point of the triangle behind the segment from this point to its successor.
    MeshEdgePoint* m_pApex = nullptr;
};

} // namespace svgeom
