#pragma once
// The work of one `Mesh::Clip`: the triangles near the plane get topology in a work layer, every
// edge that crosses the plane is divided there, and the pieces in front return to the mesh.

#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/buffers/mesh_texture_rows.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/meshelem/simplex/simplex.h"

#include <memory>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace svgeom {

class Mesh;
class Simplex;
class Vertex;
class VertexListBase;
class VertexSegment;
struct TriangleExInfo;

class MeshClipper
{
public:
    MeshClipper(Mesh& mesh, const Plane& pl, bool bSorted);
    MeshClipper(const MeshClipper&) = delete;
    MeshClipper& operator=(const MeshClipper&) = delete;
    /// The work mesh goes with its edges; nothing it held is left referring to it.
    ~MeshClipper();

    /// Clips; the last new vertex that a kept triangle uses, null when none.
    Vertex* Run(VertexListBase* pNewVertices);

private:
    /// Triangles near the plane go to the work layer, those far behind it are dropped.
    void SortTriangles();
    /// Divides every work edge that crosses the plane.
    void CutEdges();
    void CutEdge(VertexSegment* s);
    /// The vertex at p on the edge from a to b, one for every edge between them.
    Vertex* CutVertex(Vertex* a, Vertex* b, const SMat& p);
    /// Frozen copies of the triangles at s, whose texels their pieces interpolate.
    void FreezeTexture(VertexSegment* s, std::unique_ptr<Simplex>* frozen);
    void TakePieces(const TriangleExInfo* records, std::unique_ptr<Simplex>* frozen);
    void AddWorkEdge(VertexSegment* seg);
    /// Work triangles on or in front of the plane return to the mesh; the others are dropped.
    void GatherKept();
    /// Lets go of the vertices that only dropped triangles used, lists the new vertices in use.
    Vertex* SettleVertices(VertexListBase* pNewVertices);
    void LetGo(Vertex* v) const;
    void DestroyDropped();

    Mesh& m_mesh;
    Plane m_plane;
    bool m_bSorted;
    MeshEx m_work;
    MeshTextureRows m_texture;
    std::vector<std::unique_ptr<Simplex>> m_frozen;
    std::vector<Simplex*> m_dropped;
    std::vector<Vertex*> m_created;
    std::unordered_map<MeshEx::EdgeKey, Vertex*, MeshEx::EdgeKeyHash> m_cuts;
};

} // namespace svgeom
