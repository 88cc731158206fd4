#pragma once
/// `MeshEx`, the extension layer of a mesh: it gives the mesh topology, edges as `VertexSegment`
/// objects that know their triangles and triangles with their `SimplexEx` layers.
///
/// The virtual operations after `Dump` are the hooks that the mesh calls whenever its topology
/// changes; a layer of another module derives from `MeshEx` and overrides them, and here they do
/// nothing. The non-virtual operations build and walk the topology for the clip and the welding
/// builder. A layer never deletes its mesh; the mesh deletes a layer only when it owns it.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace svgeom {

class Mesh;
class MMC;
class ObjectContext;
class Plane;
class QC;
class Simplex;
class SimplexEx;
class SimplexList;
class TriangleEx;
class Vertex;
class VertexSegment;
class VertexSegmentBase;

class MeshEx : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(MeshEx)

public:
    /// What a layer of another module is told through `OnNotify`; this layer ignores every kind.
    enum ENotify : std::int32_t
    {
        eNotifyNone = 0,
    };
    /// The data word with which the mesh offers a new triangle to `AddSimplexVirt`.
    static constexpr unsigned long kNoSimplexData = 0xFFFFFFFF;
    /// The key of a segment that `AddSorted` has not seen.
    static constexpr float kNoKey = -1e30F;

    /// A layer without a mesh.
    MeshEx() = default;
    /// A layer over m.
    explicit MeshEx(Mesh* m) : m_pMesh(m) {}
    /// With `bCreate`, a new empty mesh of the layer's own, which the caller deletes.
    explicit MeshEx(bool bCreate);
    MeshEx(const MeshEx&) = delete;
    MeshEx& operator=(const MeshEx&) = delete;
    /// The mesh is not touched.
    ~MeshEx() override = default;

    void AttachMesh(Mesh* m);
    Mesh* GetMesh() const { return m_pMesh; }

    // Hooks of the layer; the mesh calls them.
    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}
    /// A command record addressed to the layer; false, not answered.
    virtual bool Execute(QC&) { return false; }
    /// The mesh is about to remove x's triangle.
    virtual void RemoveSimplex3(SimplexEx*, bool) {}
    virtual void ClearExLayer(bool) {}
    /// An object-context query put to the layer.
    virtual void GetContext(ObjectContext&) {}
    /// The mesh offers every new triangle to the layer first; null leaves the mesh to make it.
    virtual Simplex* AddSimplexVirt(Vertex*, Vertex*, Vertex*, unsigned long) { return nullptr; }
    /// Appends v to the mesh's vertex list; its position, null when v was listed already.
    virtual POSITION AddVertex(Vertex* v, bool);
    virtual void OnNotify(ENotify, unsigned long, unsigned long) {}
    virtual void SetExModified(bool) {}
    virtual void OnModified(MMC*) {}
    /// The mesh removes the edge e.
    virtual void DetachSegment(VertexSegmentBase*, bool) {}
    /// The edge joining a and b: with `bFind` an edge of the segment list that joins them in either
    /// direction, otherwise (or when there is none) a new one appended to the list.
    virtual VertexSegment* AddSegmentEx(Vertex* a, Vertex* b, bool bFind);

    // Building the topology.
    /// Takes s into the layer: a triangle layer, its corners offered to the vertex list, its sides
    /// linked to the edges, and s appended to the simplex list. A triangle for which no edge can be
    /// made is abandoned.
    void AddUpdate(Simplex* s);
    /// Inserts seg's edge into the segment list by the larger of its ends' signed distances to pl.
    void AddSorted(VertexSegment* seg, const Plane& pl);
    /// A key of 0 or more goes before the first edge whose key is smaller; any other is appended.
    void Insert(VertexSegment* seg, double key);
    /// Every edge of the list, in its old order, put back with `AddSorted`.
    void SortSegmentsByDistance(const Plane& pl);
    /// The key `Insert` gave seg; `kNoKey` when it gave none.
    float GetKey(const VertexSegment* seg) const;

    // Taking elements out; nothing is destroyed.
    /// Detaches the simplex at pos from its sides and unlists it; nothing for a null pos.
    void RemoveAtEx(POSITION pos);
    /// Unlists the edge at pos when it has a topological segment, which forgets its triangles.
    void RemoveSegmentAt(POSITION pos);
    /// Destroys every simplex and empties the lists.
    void ClearMin();
    /// Every simplex's layer is valid.
    bool IsValidEx() const;

    // Fans around a vertex.
    /// The triangle after the one at pos around v; pos becomes its stored list position (null when
    /// there is none), and the answer is whether one was found.
    bool GetStarNext(POSITION& pos, Vertex* v, bool bForward) const;
    /// The triangles around t's corner vertex, t's own first with `bIncludeSelf`.
    void ListStar(TriangleEx* t, int corner, bool bIncludeSelf, SimplexList& out) const;
    /// Unlists the triangles around t's corner vertex except t itself; cur moves on past a node
    /// that goes.
    void RemoveStar(TriangleEx* t, int corner, POSITION& cur, bool bDetach);

    /// Two end vertices in a fixed order, so that an edge is found from either end.
    using EdgeKey = std::pair<const Vertex*, const Vertex*>;
    static EdgeKey MakeKey(const Vertex* a, const Vertex* b);
    struct EdgeKeyHash
    {
        std::size_t operator()(const EdgeKey& k) const
        {
            return std::hash<const void*>()(k.first) * 31U ^ std::hash<const void*>()(k.second);
        }
    };

private:
    /// The first listed edge joining a and b, through an index of the segment list that is
    /// rebuilt whenever the list changed behind the layer's back.
    VertexSegment* FindSegment(const Vertex* a, const Vertex* b);
    void IndexSegments();
    void IndexSegment(VertexSegmentBase* e);
    /// Where `Insert` puts a key of 0 or more: by a search from the head, or through the order
    /// that `SortSegmentsByDistance` and `Insert` keep while only they change the list.
    POSITION FindInsertionByScan(float key) const;
    /// False when the order no longer matches the list.
    bool FindInsertionOrdered(float key, POSITION& before) const;
    static float OrderKey(float key);
    /// Removes the node at pos from the simplex list, first moving cur past it.
    void RemoveNode(POSITION pos, POSITION& cur, bool bDetach);

    Mesh* m_pMesh = nullptr;
    /// Edge lookup by end vertices; valid while the segment list has `m_nIndexed` nodes.
    std::unordered_map<EdgeKey, VertexSegment*, EdgeKeyHash> m_edges;
    int m_nIndexed = -1;
    /// The distance keys of `Insert`.
    std::unordered_map<const VertexSegment*, float> m_keys;
    /// The edge list's nodes by falling key, while it is in that order (as many entries as nodes).
    std::multimap<float, std::pair<POSITION, const VertexSegmentBase*>, std::greater<float>> m_order;
};

} // namespace svgeom
