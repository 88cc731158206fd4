#pragma once
/// `MeshEdge2D`: the planar advancing-front mesher. It triangulates the region enclosed by its front,
/// a cyclic list of `MeshEdgePoint2D` in boundary order, into a `Mesh2D`. The point with the smallest
/// interior angle is advanced first: a sharp corner is closed by one triangle, a moderate corner gets
/// a new point on its bisector, a flat or reflex one a new point off its next segment. A step that
/// would make the front cross itself is not taken; a front that cannot advance without crossing
/// fails the run, so a finished mesh never overlaps itself or leaves its outline.
///
/// Every point that ever belongs to the front stays alive until the mesher goes, because the
/// triangles of the target mesh refer to them.

#include "front_point_grid.h"
#include "front_sort_index.h"
#include "mesh_edge_point_2d.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/containers/list_cyclic.h"
#include "svgeom/foundation/platform/plist.h"

#include <cstdint>

namespace svgeom {

class Mesh2D;
class Range2D;

/// Front positions, ascending by their points' angles.
using MeshEdge2DSortedList = CTypedPtrList<CPtrList, POSITION>;

class MeshEdge2D : public ListCyclic<MeshEdgePoint2D>
{
public:
    static constexpr const char* kClassName = "MeshEdge2D";
    /// Angle and length tolerance of the steps.
    static constexpr double kTolerance = 1e-10;
    /// Consecutive boundary points closer than this share of the front's extent are one point,
    /// so that a small region keeps the points that the same region at a larger size keeps.
    static constexpr double kCoincidentRatio = kTolerance;
    /// A sampling distance at or below this takes the longest front segment instead.
    static constexpr double kMinSamplingDist = 1e7 * kTolerance;
    /// Below this angle a corner is closed by one triangle.
    static constexpr double kSharpAngle = kRulePi / 3.0 - kTolerance;
    /// Above this angle a point advances off its next segment.
    static constexpr double kFlatAngle = 2.3 * kRulePi / 3.0 + kTolerance;
    /// The new point of a corner step lies at most this fraction of s from the corner.
    static constexpr double kCornerReach = 0.95;
    /// The step budget is this factor times the cube of the simplexes per dimension.
    static constexpr std::int64_t kStepBudgetFactor = 10;
    static constexpr int kMinPoints = 3;

    MeshEdge2D() = default;
    explicit MeshEdge2D(double s) : m_dSampling(s) {}
    /// Deletes every point, retired or still on the front.
    ~MeshEdge2D() override;
    MeshEdge2D(const MeshEdge2D&) = delete;
    MeshEdge2D& operator=(const MeshEdge2D&) = delete;

    Mesh2D* GetMesh() const { return m_pMesh; }
    /// The mesh that receives the triangles; not owned.
    void SetMesh(Mesh2D* mesh) { m_pMesh = mesh; }

    /// Appends a new point that may carry a mesh vertex.
    MeshEdgePoint2D* AddPoint(double x, double y);
    /// Appends a new point without vertex link; its front position.
    POSITION AddPoint(const double xy[2]);
    /// Deletes the points still on the front and empties the front and the sorted list; retired
    /// points stay, since triangles may refer to them.
    void ClearFront();

    /// True (the default): the region lies on the left of the front, the interior angle is π minus
    /// the turning angle; false: π plus it.
    void SetOrientation(bool b) { m_bOrientation = b; }
    bool GetOrientation() const { return m_bOrientation; }
    /// d at or below `kMinSamplingDist` takes `GetMaxDist()`; throws `GeometryException` for a d
    /// that is not finite.
    void SetSamplingDist(double d);
    double GetSamplingDist() const { return m_dSampling; }
    /// The longest distance between cyclically consecutive front points; -1e307 for none.
    double GetMaxDist() const;
    /// Empties the range and includes every front point.
    void GetRange(Range2D& range) const;

    /// Merges coincident points and computes the angles; false for fewer than 3 distinct points.
    bool Init();
    /// Removes each point that coincides with the point kept before it, the last point compared
    /// with the first too; false when fewer than 3 points remain.
    bool CheckEdge();
    /// `kCoincidentRatio` of the larger extent of the front's points.
    double GetCoincidentDist() const;
    /// Computes every point's angle and fills the sorted list.
    void Update();
    /// Clears the target mesh and meshes the region. False, with the mesh left empty, when there is
    /// no mesh or the front has fewer than 3 distinct points. Throws `GeometryException` "Invalid
    /// edge" when no convex corner is left and `ExceptMeshing` (no progress) when the front cannot
    /// advance without crossing itself or the step budget is spent; the mesh is then emptied.
    bool GenerateMesh();
    /// One step; false when the front is closed.
    bool MakeStep();
    bool MakeStepCorner(POSITION pos);
    bool MakeStepSegment(POSITION pos);
    /// Closes the corner at the head of the sorted list with one triangle.
    void AddTriangle();
    /// Create p when null and place it by `CalcNewPointCorn`; whether it lies at least 1e-10
    /// from the corner.
    bool CreatePointCorn(POSITION pos, MeshEdgePoint2D*& p);
    /// Create p when null and place it by `CalcNewPointSegm`; true.
    bool CreatePointSegm(POSITION pos, MeshEdgePoint2D*& p);
    /// The new point of a corner step at P between R and N, on the bisector: its distance from P.
    double CalcNewPointCorn(const C2DPoint& P, const C2DPoint& R, const C2DPoint& N, C2DPoint& out) const;
    /// The new point of a segment step off the segment from P to N: the segment's length.
    double CalcNewPointSegm(const MeshEdgePoint2D* P, const MeshEdgePoint2D* N, C2DPoint& out) const;
    /// Recomputes the point's angle from its neighbours; the expected angle only chooses between
    /// the convex and the reflex reading.
    MeshEdgePoint2D* UpdatePoint(POSITION pos, double expected);
    /// Takes the sort entries of the n points from pos on out and inserts them again.
    void UpdateSortPosn(POSITION pos, int n);
    /// Inserts pos before the first entry whose point has a larger angle (equal keys after), found
    /// by the ordered index of the list's keys.
    POSITION InsertInSortedList(double key, POSITION pos);
    /// Retires the point at pos: off the front and the sorted list, kept alive.
    void RemoveAt(POSITION pos);

    /// The point at pos, its predecessor R and its successor N.
    void GetTrio(POSITION pos, MeshEdgePoint2D*& P, MeshEdgePoint2D*& R, MeshEdgePoint2D*& N) const;
    /// `GetTrio`; when R and N are closer than s, `AddTriangle()` and -1.0, else their distance.
    double GetTrioAdd(POSITION pos, MeshEdgePoint2D*& P, MeshEdgePoint2D*& R, MeshEdgePoint2D*& N);
    /// Copies the point at pos into out and moves pos forward (back), wrapping when cyclic.
    MeshEdgePoint2D* GetNextPt(POSITION& pos, C2DPoint& out, bool cyclic) const;
    MeshEdgePoint2D* GetPrevPt(POSITION& pos, C2DPoint& out, bool cyclic) const;
    double GetAngle(POSITION pos) const { return GetAt(pos)->GetAngle(); }
    double GetPriority(POSITION pos) const { return GetAt(pos)->GetAngle(); }
    POSITION GetSortPosition(POSITION pos) const { return GetAt(pos)->GetSortPosition(); }
    /// The point's sort entry refers back to pos.
    bool IsValid(POSITION pos) const;
    /// The front and its sorted list agree and its angles are in range.
    bool IsValid() const;

    const MeshEdge2DSortedList& GetSortedList() const { return m_listSort; }
    int GetRetiredCount() const { return static_cast<int>(m_listRetired.GetCount()); }

private:
    POSITION NextPos(POSITION pos) const;
    POSITION PrevPos(POSITION pos) const;
    void RemoveSortEntry(MeshEdgePoint2D* point);
    void ClearSortedList();
    /// +1 when the region lies left of the front, else -1: the sign of every good triangle.
    double RegionSign() const { return m_bOrientation ? 1.0 : -1.0; }
    std::int64_t GetStepBudget() const;
    /// The triangle on a, b, c (b and c front neighbours of a, or the new point) keeps the front
    /// simple: it faces the region and neither covers a front point nor crosses a front segment.
    /// During a run the front segments near the triangle come from the point grid, else every
    /// segment is visited; either way the same segments decide.
    bool IsFreeTriangle(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c) const;
    /// Puts every front point into the point grid, which the steps then keep up to date.
    void BuildGrid();
    /// The point at pos joins (leaves) the point grid, when that is in use; the segments it forms
    /// with its neighbours (that its neighbours form once it has left) raise the grid's bound of
    /// the segment lengths.
    void GridAdd(POSITION pos);
    void GridRemove(POSITION pos);
    bool CanAddTriangle(POSITION pos) const;
    /// One step at pos, the rule chosen by its angle, else the corner closed; false, with nothing
    /// changed, when neither fits without crossing the front. With shrink a new point may move
    /// towards its corner until it fits.
    bool TryStepAt(POSITION pos, bool shrink);
    bool StepCorner(POSITION pos, int shrinkTries);
    bool StepSegment(POSITION pos, int shrinkTries);
    bool TryCloseCornerAt(POSITION pos);
    /// Closes the corner at pos with one triangle.
    void CloseCornerAt(POSITION pos);
    void CloseLastTriangle();
    /// Whether the step's triangles are free, moving X towards P up to shrinkTries times until
    /// they are.
    bool PlaceFree(const C2DPoint& P, const C2DPoint& R, const C2DPoint& N, C2DPoint& X, bool corner,
                   int shrinkTries) const;
    /// Empties the target mesh and deletes the retired points, to which no triangle refers then.
    void ClearMesh();

    bool m_bOrientation = true;
    double m_dSampling = -1.0;
    Mesh2D* m_pMesh = nullptr;
    MeshEdge2DSortedList m_listSort{kBlockSize};
    /// The sorted list's keys, each with its entry in the list.
    FrontSortIndex m_sortIndex;
    /// The front points by place, in use only while a run lasts.
    FrontPointGrid m_grid;
    CTypedPtrList<CObList, MeshEdgePoint2D*> m_listRetired{kBlockSize};
};

} // namespace svgeom
