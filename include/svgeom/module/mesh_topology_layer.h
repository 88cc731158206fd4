#pragma once
/// `MeshTopologyLayer`: the extension layer that the default geometry-extension module attaches to
/// a mesh. It gives the mesh's triangles their topological layers and edges, answers whether the
/// mesh is one connected piece, and takes the topology and itself off when the mesh is downgraded.
/// Taking the triangles in lists them anew, so triangle positions held from before no longer hold.

#include "svgeom/mesh/builders/mesh_ex.h"

namespace svgeom {

class MeshTopologyLayer : public MeshEx
{
    SVGEOM_DECLARE_DYNAMIC(MeshTopologyLayer)
public:
    explicit MeshTopologyLayer(Mesh* m) : MeshEx(m) {}
    ~MeshTopologyLayer() override = default;

    /// Every triangle of the mesh, in order, taken into the layer with its edges.
    void BuildTopology();
    /// The connectivity query (`eQcQuery`, `eQcQueryConnectivity`): the first flag is set when
    /// every triangle is reached from the first through shared vertices. Other records go
    /// unanswered.
    bool Execute(QC& record) override;
    /// Removes the topology, then detaches the layer from its mesh, destroying it when the mesh
    /// owns it.
    void ClearExLayer(bool) override;

    /// The number of pieces of triangles that share vertices; 0 for an empty mesh.
    static int CountComponents(const Mesh& mesh);
};

} // namespace svgeom
