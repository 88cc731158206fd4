#pragma once
/// `MeshEdgeBase`: the front of an advancing-front mesher, a closed chain of `MeshEdgePoint`s in
/// front order, with a queue of front positions by ascending priority so that the next point to
/// advance is the head of that queue. It owns its points; the mesh owns their vertices.

#include "front_queue.h"
#include "mesh_edge_point.h"
#include "svgeom/foundation/containers/list_cyclic.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class Mesh;
class Vertex;

class MeshEdgeBase : public ListCyclic<MeshEdgePoint>
{
public:
    /// Tolerance of the plain angle at a point.
    static constexpr double kAngleTolerance = 1e-10;

    MeshEdgeBase() = default;
    explicit MeshEdgeBase(Mesh* mesh) : m_pMesh(mesh) {}
    ~MeshEdgeBase() override;
    MeshEdgeBase(const MeshEdgeBase&) = delete;
    MeshEdgeBase& operator=(const MeshEdgeBase&) = delete;

    Mesh* GetMesh() const { return m_pMesh; }
    void SetMesh(Mesh* mesh) { m_pMesh = mesh; }

    /// A new point with a new vertex of n normals added to the mesh; null without a mesh. The point
    /// is not put into the front.
    MeshEdgePoint* CreatePoint(unsigned short n);
    /// Creates a point at p and appends it to the front; needs a mesh.
    MeshEdgePoint* AddPoint(const SMat& p);
    /// The front position of the point of v, or null.
    POSITION FindVert(const Vertex* v) const;

    double GetAngle(POSITION pos) const { return GetAt(pos)->GetAngle(); }
    double GetPriority(POSITION pos) const { return GetAt(pos)->GetPriority(); }
    FrontQueue::Slot GetSortPosition(POSITION pos) const { return GetAt(pos)->GetSortPosition(); }
    /// The point's sort position is set and its entry refers back to pos.
    bool IsValid(POSITION pos) const;

    /// The point at pos, its position into p; pos moves to the next (previous) point, round the
    /// ends when cyclic, else to null past them.
    MeshEdgePoint* GetNextPt(POSITION& pos, SMat& p, bool cyclic) const;
    MeshEdgePoint* GetPrevPt(POSITION& pos, SMat& p, bool cyclic) const;
    /// The point at pos and its neighbours in front order. In line, as every step asks for some.
    void GetTrio(POSITION pos, MeshEdgePoint*& cur, MeshEdgePoint*& prev, MeshEdgePoint*& next) const
    {
        cur = GetAt(pos);
        prev = GetAt(PrevPos(pos));
        next = GetAt(NextPos(pos));
    }
    POSITION NextPos(POSITION pos) const
    {
        GetCyclic(pos, true);
        return pos;
    }
    POSITION PrevPos(POSITION pos) const
    {
        GetCyclic(pos, false);
        return pos;
    }

    /// Sorts pos under key, after every entry of a priority not greater than key (equal keys keep
    /// their insertion order); with setAngle the point's angle becomes key first. A point already
    /// sorted keeps one entry, under the new key. Answers the point's sort position as it stands
    /// after the insertion; a later insertion or removal may move it, and the point keeps it current.
    FrontQueue::Slot InsertInSortedList(double key, POSITION pos, bool setAngle);
    /// Takes pos out of the front and its entry out of the sorted list; the point stays.
    void RemoveAt(POSITION pos);
    /// Deletes every front point; empties the front and the sorted list.
    void Reset();
    /// The plain angle (0 to π) at the point between its neighbours.
    MeshEdgePoint* UpdatePoint(POSITION pos);
    /// Empties the sorted list; no point keeps a sort position.
    void ClearSortedList();
    /// Re-sorts the n points from pos on, in front order.
    void UpdateSortPosn(POSITION pos, int n);
    /// The front position of the point that advances next: the least priority, the earliest sorted
    /// among equal ones; null when no point is sorted.
    POSITION GetSortedHead() const { return m_queue.Head(); }
    /// How many points are sorted.
    std::size_t GetSortedCount() const { return m_queue.GetCount(); }

protected:
    void RemoveSortEntry(MeshEdgePoint* point);
    /// Empties the sorted list; the points' sort positions are left to the caller.
    void RemoveAllSortEntries();

    // The front itself is the base list.
    Mesh* m_pMesh = nullptr;

private:
    /// The sorted points.
    FrontQueue m_queue;
};

} // namespace svgeom
