/*
 * Keeps a cyclic front of mesh edge points, with m_queue ordering their positions by a key. The
 * front deletes the points still in it on Reset(), while their vertices are entered in the mesh
 * when CreatePoint() makes them. After a change, UpdatePoint() renews a point's angle and
 * UpdateSortPosn() re-keys points in the queue by their priority.
 */
#include "svgeom/surface/meshers/mesh_edge_base.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

MeshEdgeBase::~MeshEdgeBase()
{
    Reset();
}

MeshEdgePoint* MeshEdgeBase::CreatePoint(unsigned short n)
{
    // The vertex has to be entered in a mesh, so without one nothing is made and null comes back.
    // A point made here is not yet in the front.
    if (m_pMesh == nullptr) {
        return nullptr;
    }
    auto* point = new MeshEdgePoint(n);
    m_pMesh->AddMadeVertex(point->GetVertex());
    return point;
}

MeshEdgePoint* MeshEdgeBase::AddPoint(const SMat& p)
{
    MeshEdgePoint* point = CreatePoint(1);
    point->GetVertex()->SetPoint(p);
    AddTail(point);
    return point;
}

POSITION MeshEdgeBase::FindVert(const Vertex* v) const
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        // Vertices are compared by address, so another vertex at the same place does not match.
        if (GetNext(pos)->GetVertex() == v) {
            return at;
        }
    }
    return nullptr;
}

bool MeshEdgeBase::IsValid(POSITION pos) const
{
    return m_queue.Holds(GetSortPosition(pos), pos);
}

MeshEdgePoint* MeshEdgeBase::GetNextPt(POSITION& pos, SMat& p, bool cyclic) const
{
    MeshEdgePoint* point = cyclic ? GetCyclic(pos, true) : GetNext(pos);
    point->GetPoint(p);
    return point;
}

MeshEdgePoint* MeshEdgeBase::GetPrevPt(POSITION& pos, SMat& p, bool cyclic) const
{
    MeshEdgePoint* point = cyclic ? GetCyclic(pos, false) : GetPrev(pos);
    point->GetPoint(p);
    return point;
}

FrontQueue::Slot MeshEdgeBase::InsertInSortedList(double key, POSITION pos, bool setAngle)
{
    MeshEdgePoint* point = GetAt(pos);
    // UpdateSortPosn() passes false because its key is a priority, which must not overwrite the
    // point's angle.
    if (setAngle) {
        point->SetAngle(key);
    }
    m_queue.Add(key, pos, point);
    return point->GetSortPosition();
}

void MeshEdgeBase::RemoveSortEntry(MeshEdgePoint* point)
{
    m_queue.Remove(point);
}

void MeshEdgeBase::RemoveAllSortEntries()
{
    m_queue.Clear();
}

void MeshEdgeBase::RemoveAt(POSITION pos)
{
    // The point leaves the queue and the front but is not deleted, so a caller that wants to free
    // or reuse it must fetch it first.
    RemoveSortEntry(GetAt(pos));
    ListCyclic<MeshEdgePoint>::RemoveAt(pos);
}

void MeshEdgeBase::Reset()
{
    while (!IsEmpty()) {
        delete RemoveHead();
    }
    RemoveAllSortEntries();
}

MeshEdgePoint* MeshEdgeBase::UpdatePoint(POSITION pos)
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
    GetTrio(pos, cur, prev, next);
    const SMat& c = cur->GetPoint();
    cur->SetAngle((prev->GetPoint() - c).Angle(next->GetPoint() - c, kAngleTolerance));
    return cur;
}

void MeshEdgeBase::ClearSortedList()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->SetSortPosition(FrontQueue::kNoSlot);
    }
    RemoveAllSortEntries();
}

void MeshEdgeBase::UpdateSortPosn(POSITION pos, int n)
{
    // Each point is re-keyed where it stands: the entries end as they would after taking all n
    // out and sorting them in again one by one.
    POSITION walk = pos;
    for (int k = 0; k < n; ++k) {
        // GetCyclic() moves walk on, wrapping past the tail, so the point's own position is saved
        // first.
        const POSITION at = walk;
        const MeshEdgePoint* point = GetCyclic(walk, true);
        InsertInSortedList(point->GetPriority(), at, false);
    }
}

} // namespace svgeom
