// The default topology layer of a mesh: connectivity, and taking itself off.

#include "svgeom/module/mesh_topology_layer.h"

#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"

#include <numeric>
#include <unordered_map>
#include <vector>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MeshTopologyLayer, MeshEx)

namespace {

/// Union-find over the numbers of the mesh's vertices.
class Pieces
{
public:
    int Add()
    {
        m_parent.push_back(static_cast<int>(m_parent.size()));
        return m_parent.back();
    }
    int Find(int i)
    {
        while (m_parent[i] != i) {
            // Pointing each visited entry at its grandparent shortens the path for later searches.
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    // Hangs the root of one piece under the root of the other; if both are already the same,
    // nothing changes.
    void Join(int a, int b) { m_parent[Find(a)] = Find(b); }

private:
    std::vector<int> m_parent;
};

} // namespace

// The mesh counts as connected only with exactly one component, so a mesh without triangles, which
// has none, answers false.
bool MeshTopologyLayer::Execute(QC& record)
{
    if (record.m_eKind != eQcQuery || record.m_nSubCode != eQcQueryConnectivity || !GetMesh()) {
        return false;
    }
    record.m_bFlag[0] = CountComponents(*GetMesh()) == 1;
    return true;
}

void MeshTopologyLayer::BuildTopology()
{
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return;
    }
    // The triangles are copied out first because the list is emptied before they are passed to
    // AddUpdate one by one in their old order.
    std::vector<Simplex*> triangles;
    triangles.reserve(static_cast<std::size_t>(mesh->GetCount()));
    for (POSITION pos = mesh->GetHeadPosition(); pos;) {
        triangles.push_back(mesh->GetNext(pos));
    }
    // The qualified name calls the base list's version even if Mesh has a RemoveAll of its own.
    mesh->SimplexList::RemoveAll();
    for (Simplex* s : triangles) {
        AddUpdate(s);
    }
}

void MeshTopologyLayer::ClearExLayer(bool)
{
    Mesh* mesh = GetMesh();
    // A layer that is not the mesh's current one must not detach the one that is.
    if (!mesh || mesh->GetEx() != this) {
        return;
    }
    mesh->ClearExLayer3(Mesh::kListAll);
    // Ownership is read before the detaching call, which passes false for it. The deletion comes
    // last, as no member may be used after it.
    const bool own = mesh->IsOwnExLayer();
    mesh->AttachExLayer(nullptr, false);
    if (own) {
        delete this;
    }
}

// Counts pieces joined through shared vertices; one common corner is enough. Triangles (A, B, C)
// and (C, D, E) number their corners 0 to 4, the joins leave 4 as the only root, and the count is
// 1. Vertices that no triangle uses are not counted.
int MeshTopologyLayer::CountComponents(const Mesh& mesh)
{
    std::unordered_map<const Vertex*, int> number;
    Pieces pieces;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        int corner[3];
        for (int c = 0; c < 3; ++c) {
            // The zero is a placeholder that is replaced at once when the vertex is new.
            const auto [entry, added] = number.try_emplace(s->GetVtx(c), 0);
            if (added) {
                entry->second = pieces.Add();
            }
            corner[c] = entry->second;
        }
        pieces.Join(corner[0], corner[1]);
        pieces.Join(corner[1], corner[2]);
    }
    int count = 0;
    for (int i = 0; i < static_cast<int>(number.size()); ++i) {
        count += pieces.Find(i) == i ? 1 : 0;
    }
    return count;
}

} // namespace svgeom
