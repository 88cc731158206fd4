/*
 * Holds the closed front of the planar mesher as a cyclic list of points it owns, beside a second
 * list of the same positions in rising order of angle. A point remembers its entry in that list
 * and its key in m_sortIndex, so the three must change together, which InsertInSortedList() and
 * RemoveSortEntry() see to. Points taken out by RemoveAt() move to m_listRetired instead of being
 * deleted, because mesh triangles still refer to them.
 */
#include "svgeom/surface/meshers/mesh_edge_2d.h"
#include "svgeom/foundation/base/angle_constants.h"

#include "step_count.h"
#include "svgeom/foundation/math/range2d.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

// The planar mesher's front and its sorted list.

MeshEdge2D::~MeshEdge2D()
{
    while (!m_listRetired.IsEmpty()) {
        delete m_listRetired.RemoveHead();
    }
    ClearFront();
}

// Neither overload sorts the point or enters it in the grid; Init() and BuildGrid() do that once
// the outline is complete.
MeshEdgePoint2D* MeshEdge2D::AddPoint(double x, double y)
{
    auto* point = new MeshEdgePoint2D(x, y);
    point->SetVertexLink(true);
    AddTail(point);
    return point;
}

POSITION MeshEdge2D::AddPoint(const double xy[2])
{
    return AddTail(new MeshEdgePoint2D(xy));
}

void MeshEdge2D::ClearFront()
{
    m_listSort.RemoveAll();
    m_sortIndex.Clear();
    m_grid.Clear();
    while (!IsEmpty()) {
        delete RemoveHead();
    }
}

void MeshEdge2D::SetSamplingDist(double d)
{
    if (!std::isfinite(d)) {
        surface::ThrowInvalidStep(kClassName, "SetSamplingDist()");
    }
    // The fallback measures the front as it stands now, so the outline has to be in place before
    // this call.
    m_dSampling = d <= kMinSamplingDist ? GetMaxDist() : d;
}

double MeshEdge2D::GetMaxDist() const
{
    double longest = MeshEdgePoint2D::kUnsetAngle;
    if (IsEmpty()) {
        return longest;
    }
    const MeshEdgePoint2D* prev = GetTail();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const MeshEdgePoint2D* point = GetNext(pos);
        longest = std::max(longest, prev->Dist(*point));
        prev = point;
    }
    return longest;
}

void MeshEdge2D::GetRange(Range2D& range) const
{
    range.SetEmpty();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const MeshEdgePoint2D* point = GetNext(pos);
        range.Include(point->X(), point->Y());
    }
}

POSITION MeshEdge2D::NextPos(POSITION pos) const
{
    GetCyclic(pos, true);
    return pos;
}

POSITION MeshEdge2D::PrevPos(POSITION pos) const
{
    GetCyclic(pos, false);
    return pos;
}

void MeshEdge2D::GetTrio(POSITION pos, MeshEdgePoint2D*& P, MeshEdgePoint2D*& R, MeshEdgePoint2D*& N) const
{
    P = GetAt(pos);
    R = GetAt(PrevPos(pos));
    N = GetAt(NextPos(pos));
}

double MeshEdge2D::GetTrioAdd(POSITION pos, MeshEdgePoint2D*& P, MeshEdgePoint2D*& R, MeshEdgePoint2D*& N)
{
    GetTrio(pos, P, R, N);
    const double chord = R->Dist(*N);
    if (chord < m_dSampling) {
        AddTriangle();
        return -1.0;
    }
    return chord;
}

MeshEdgePoint2D* MeshEdge2D::GetNextPt(POSITION& pos, C2DPoint& out, bool cyclic) const
{
    // Without cyclic, pos turns null after the tail and ends the caller's loop; with it, pos wraps
    // to the head and the caller needs a stop of its own.
    MeshEdgePoint2D* point = cyclic ? GetCyclic(pos, true) : GetNext(pos);
    out.Set(point->X(), point->Y());
    return point;
}

MeshEdgePoint2D* MeshEdge2D::GetPrevPt(POSITION& pos, C2DPoint& out, bool cyclic) const
{
    MeshEdgePoint2D* point = cyclic ? GetCyclic(pos, false) : GetPrev(pos);
    out.Set(point->X(), point->Y());
    return point;
}

bool MeshEdge2D::IsValid(POSITION pos) const
{
    const POSITION sort = GetSortPosition(pos);
    return sort != nullptr && m_listSort.GetAt(sort) == pos;
}

bool MeshEdge2D::IsValid() const
{
    const int n = static_cast<int>(GetCount());
    if (n < kMinPoints || m_listSort.GetCount() != GetCount()) {
        return false;
    }
    const double least = GetAngle(m_listSort.GetHead());
    if (least < -kTolerance || least > 2.0 * kRulePi - 2.0 * kRulePi / n + kTolerance) {
        return false;
    }
    // Equal counts and an entry leading back to each point together prove that the two lists pair
    // off one to one.
    for (POSITION pos = GetHeadPosition(); pos != nullptr; GetNext(pos)) {
        if (!IsValid(pos)) {
            return false;
        }
    }
    double prev = least;
    for (POSITION sort = m_listSort.GetHeadPosition(); sort != nullptr;) {
        const double angle = GetAngle(m_listSort.GetNext(sort));
        if (angle < prev - kTolerance) {
            return false;
        }
        prev = angle;
    }
    return true;
}

POSITION MeshEdge2D::InsertInSortedList(double key, POSITION pos)
{
    // With keys 0.5, 1.0 and 2.0 in the list, 1.5 goes before 2.0, while 2.5 finds no later entry
    // and goes to the tail.
    const POSITION after = m_sortIndex.FirstAbove(key);
    const POSITION sort = after != nullptr ? m_listSort.InsertBefore(after, pos) : m_listSort.AddTail(pos);
    MeshEdgePoint2D* point = GetAt(pos);
    point->SetSortPosition(sort);
    point->m_sortKey = m_sortIndex.Add(key, sort);
    return sort;
}

void MeshEdge2D::RemoveSortEntry(MeshEdgePoint2D* point)
{
    // A null sort position marks a point that is not in the list, so a second call does nothing.
    if (point->GetSortPosition() != nullptr) {
        m_listSort.RemoveAt(point->GetSortPosition());
        m_sortIndex.Remove(point->m_sortKey);
        point->SetSortPosition(nullptr);
    }
}

void MeshEdge2D::ClearSortedList()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->SetSortPosition(nullptr);
    }
    m_listSort.RemoveAll();
    m_sortIndex.Clear();
}

// Callers set the new angles first; removal still works then because it uses the stored position
// and key. n must not exceed the point count, or the wrapping walk would insert a point twice.
void MeshEdge2D::UpdateSortPosn(POSITION pos, int n)
{
    POSITION walk = pos;
    for (int k = 0; k < n; ++k) {
        RemoveSortEntry(GetCyclic(walk, true));
    }
    walk = pos;
    for (int k = 0; k < n; ++k) {
        const POSITION at = walk;
        InsertInSortedList(GetCyclic(walk, true)->GetAngle(), at);
    }
}

void MeshEdge2D::RemoveAt(POSITION pos)
{
    MeshEdgePoint2D* point = GetAt(pos);
    // The grid reads both neighbours of pos to measure the segment that will join them, so this
    // runs while pos is still linked.
    GridRemove(pos);
    RemoveSortEntry(point);
    m_listRetired.AddTail(point);
    ListCyclic<MeshEdgePoint2D>::RemoveAt(pos);
}

} // namespace svgeom
