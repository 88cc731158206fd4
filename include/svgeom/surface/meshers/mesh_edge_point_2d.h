#pragma once
/// `MeshEdgePoint2D`: one point of the planar mesher's front, a 2D point with the interior angle of
/// the front there, its entry in the mesher's sorted list and the apex of the triangle last built on
/// the front segment that starts at it. The triangles of the target 2D mesh refer to these points,
/// so the mesher keeps every point that ever was on the front alive until it goes.

#include "front_sort_index.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class MeshEdgePoint2D : public C2DPoint
{
public:
    /// The angle of a point not yet computed.
    static constexpr double kUnsetAngle = -1e307;

    MeshEdgePoint2D() { Construct(); }
    MeshEdgePoint2D(double x, double y) : C2DPoint(x, y) { Construct(); }
    /// The point (xy[0], xy[1]).
    explicit MeshEdgePoint2D(const double* xy) : C2DPoint(xy[0], xy[1]) { Construct(); }
    ~MeshEdgePoint2D() override = default;
    MeshEdgePoint2D(const MeshEdgePoint2D&) = delete;
    MeshEdgePoint2D& operator=(const MeshEdgePoint2D&) = delete;

    /// No angle, no link, no sort entry, no apex.
    void Construct();

    /// The interior angle, which is also the point's priority on the front.
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    POSITION GetSortPosition() const { return m_posSort; }
    void SetSortPosition(POSITION pos) { m_posSort = pos; }
    MeshEdgePoint2D* GetApex() const { return m_pApex; }
    void SetApex(MeshEdgePoint2D* apex) { m_pApex = apex; }
    /// The point may carry an existing mesh vertex in its data word, which the merge into a mesh
    /// then reuses.
    bool IsVertexLink() const { return m_bVertexLink; }
    void SetVertexLink(bool link) { m_bVertexLink = link; }

    bool m_bVertexLink = false;
    /// Interior angle of the front at the point, radians; `kUnsetAngle` until computed.
    double m_dAngle = kUnsetAngle;
    /// The entry in the sorted list; null while there is none.
    POSITION m_posSort = nullptr;
    /// The key of that entry.
    MeshEdgeSortKey m_sortKey{};
    /// Third corner of the triangle last built on the segment to the successor; null on the
    /// boundary.
    MeshEdgePoint2D* m_pApex = nullptr;
};

} // namespace svgeom
