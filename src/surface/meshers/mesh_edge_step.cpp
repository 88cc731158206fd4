// The steps of the advancing front: closing a triangle, the corner step and the segment step.

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <memory>
#include <utility>

namespace svgeom {

namespace {

/// Inner angles below this close a triangle, above `kSegmentAngle` make a segment step.
constexpr double kTriangleAngle = kRulePi / 3.0 - 1e-10;
constexpr double kSegmentAngle = 2.3 * kRulePi / 3.0 + 1e-10;
/// Closing a triangle may leave a neighbour's angle this far below zero before the chain is tested.
constexpr double kNegativeAngle = -1e-5;

struct Trio
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
};

/// Owns the point that a step makes until the front lists it, so that a step that fails on the way
/// frees the point. The placing functions fill its slot in place.
class NewPoint
{
public:
    NewPoint() = default;
    NewPoint(const NewPoint&) = delete;
    NewPoint& operator=(const NewPoint&) = delete;
    ~NewPoint() { delete m_point; }

    /// The slot that the placing functions make the point in; what it holds stays owned here.
    MeshEdgePoint*& Slot() { return m_point; }
    /// Hands the point on; nothing is owned here afterwards.
    std::unique_ptr<MeshEdgePoint> Take() { return std::unique_ptr<MeshEdgePoint>(std::exchange(m_point, nullptr)); }

private:
    MeshEdgePoint* m_point = nullptr;
};

} // namespace

bool MeshEdge::MakeStep()
{
    if (GetCount() < 3) {
        return false;
    }
    const POSITION pos = GetSortedHead();
    const double a = GetAngle(pos);
    if (a < kTriangleAngle) {
        AddTriangle();
        m_posStall = nullptr;
        return true;
    }
    if (a > kSegmentAngle) {
        return MakeStepSegment(pos);
    }
    m_posStall = nullptr;
    return MakeStepCorner(pos);
}

void MeshEdge::AddTriangle()
{
    const POSITION pos = GetSortedHead();
    if (m_posStall != nullptr && m_posStall == pos) {
        throw ExceptMeshing(ExceptMeshing::eCauseNoProgress);
    }
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    const POSITION prevPos = PrevPos(pos);
    const POSITION nextPos = NextPos(pos);
    const int n = GetCount();
    double prevAngle = t.prev->GetAngle();
    double nextAngle = t.next->GetAngle();
    if (n > 3) {
        const double aP = t.prev->Angle(*t.next, *t.cur);
        prevAngle -= aP;
        nextAngle -= kRulePi - t.cur->GetAngle() - aP;
    }
    // The checks come before the triangle, so that a failed closing leaves the mesh as it was.
    if (n > 4 && (prevAngle < kNegativeAngle || nextAngle < kNegativeAngle) &&
        !CheckSelfIntersection(PrevPos(prevPos), NextPos(nextPos)) && !IsGridMode()) {
        throw ExceptMeshing(ExceptMeshing::eCauseFrontCrossing);
    }
    AddMeshTriangle(t.cur, t.next, t.prev);
    t.prev->SetApex(t.cur);
    if (n <= 3) {
        if (IsGridMode()) {
            m_grid.ClearCellAt(prevPos);
            m_grid.ClearCellAt(pos);
            m_grid.ClearCellAt(nextPos);
        }
        RemoveAllSortEntries();
        while (!IsEmpty()) {
            MeshEdgePoint* point = RemoveHead();
            point->SetSortPosition(FrontQueue::kNoSlot);
            m_pRetiredTarget->AddTail(point);
        }
        return;
    }
    if (IsGridMode()) {
        m_grid.RemovePoint(pos);
    }
    RemoveAt(pos);
    UpdatePoint(prevPos, prevAngle);
    UpdatePoint(nextPos, nextAngle);
    UpdateSortPosn(prevPos, 2);
}

MeshEdge::ECornerPlacement MeshEdge::TryCornerPlacement(POSITION& pos, MeshEdgePoint*& p)
{
    try {
        if (CreatePointCorn(pos, p)) {
            return eCornerPlaced;
        }
    } catch (const GeometryException&) {
        return eCornerByParam;
    }
    double projected = 0.0;
    try {
        projected = CalcProjectedAngle(pos);
    } catch (const GeometryException&) {
        return eCornerByParam;
    }
    try {
        // The point moves back in the sorted list and the new head is tried in the same step.
        GetAt(pos)->SetPriority(projected);
        UpdateSortPosn(pos, 1);
        pos = GetSortedHead();
        Trio t;
        GetTrio(pos, t.cur, t.prev, t.next);
        if (m_dSampler > t.prev->Dist(*t.next)) {
            AddTriangle();
            return eCornerClosed;
        }
        return CreatePointCorn(pos, p) ? eCornerPlaced : eCornerByParam;
    } catch (const GeometryException&) {
        return eCornerByParam;
    }
}

bool MeshEdge::MakeStepCorner(POSITION pos)
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    if (m_dSampler > t.prev->Dist(*t.next)) {
        AddTriangle();
        return true;
    }
    NewPoint p;
    const ECornerPlacement placement = TryCornerPlacement(pos, p.Slot());
    if (placement == eCornerClosed) {
        return true;
    }
    if (placement == eCornerByParam) {
        PlaceByParam(pos, p.Slot());
    }
    AddCornerPoint(pos, p.Take());
    return true;
}

void MeshEdge::PlaceByParam(POSITION pos, MeshEdgePoint*& p)
{
    if (p == nullptr) {
        p = CreatePoint(1);
    }
    GetNewPointParam(pos, p);
}

void MeshEdge::AddCornerPoint(POSITION pos, std::unique_ptr<MeshEdgePoint> p)
{
    MeshEdgePoint* const point = p.get();
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    const POSITION prevPos = PrevPos(pos);
    AddMeshTriangle(t.prev, t.cur, point);
    AddMeshTriangle(t.cur, t.next, point);
    const double h = t.cur->GetAngle() / 2.0;
    const double aP = point->Angle(*t.cur, *t.prev);
    const double aN = point->Angle(*t.cur, *t.next);
    const double prevAngle = t.prev->GetAngle() - (kRulePi - h - aP);
    const double nextAngle = t.next->GetAngle() - (kRulePi - h - aN);
    const double pAngle = 2.0 * kRulePi - aP - aN;
    const bool sameCell = IsGridMode() && m_grid.IsSameCell(pos, point->Par());
    if (IsGridMode() && !sameCell) {
        m_grid.MovePoint(pos, point->Par());
    }
    const POSITION pPos = InsertAfter(pos, p.release());
    if (sameCell) {
        m_grid.ReplacePoint(pos, pPos);
    }
    t.prev->SetApex(t.cur);
    point->SetApex(t.cur);
    if (IsGridMode()) {
        m_grid.RemovePoint(pos);
    }
    RemoveAt(pos);
    if (IsGridMode() && !sameCell) {
        m_grid.AddPoint(pPos);
    }
    UpdatePoint(prevPos, prevAngle);
    UpdatePoint(NextPos(pPos), nextAngle);
    UpdatePoint(pPos, pAngle);
    UpdateSortPosn(prevPos, 3);
}

bool MeshEdge::MakeStepSegment(POSITION pos)
{
    Trio t;
    GetTrio(pos, t.cur, t.prev, t.next);
    if (m_dSampler > t.prev->Dist(*t.next)) {
        AddTriangle();
        m_posStall = nullptr;
        return true;
    }
    NewPoint made;
    try {
        if (!CreatePointSegm(pos, made.Slot())) {
            GetNewPointParam(pos, made.Slot());
        }
    } catch (const GeometryException&) {
        PlaceByParam(pos, made.Slot());
    }
    MeshEdgePoint* p = made.Slot();
    AddMeshTriangle(t.cur, t.next, p);
    const double h = t.cur->GetAngle() / 2.0;
    const double aN = p->Angle(*t.cur, *t.next);
    const double nextAngle = t.next->GetAngle() - (kRulePi - h - aN);
    const POSITION pPos = InsertAfter(pos, made.Take().release());
    t.cur->SetApex(t.next);
    p->SetApex(t.cur);
    UpdatePoint(pos, h);
    UpdatePoint(NextPos(pPos), nextAngle);
    UpdatePoint(pPos, 2.0 * kRulePi - aN);
    if (IsGridMode()) {
        m_grid.AddPoint(pPos);
        m_grid.UpdateSegmentStep(pos);
    }
    UpdateSortPosn(pos, 3);
    m_posStall = pPos;
    return true;
}

} // namespace svgeom
