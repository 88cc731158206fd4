#pragma once
/// `MeshOpContext`: what mesh operations outside the mesh class carry to reach the mesh's vertex
/// format and per-vertex data. It holds the mesh without owning it; without a mesh every
/// operation does nothing.

namespace svgeom {

class Mesh;
class Vertex;
class VertexFormat;

class MeshOpContext
{
public:
    MeshOpContext() = default;
    explicit MeshOpContext(Mesh* m) : m_pMesh(m) {}
    MeshOpContext(const MeshOpContext&) = default;
    MeshOpContext& operator=(const MeshOpContext&) = default;
    ~MeshOpContext() = default;

    /// The mesh's vertex format; null without a mesh.
    VertexFormat* GetFormat() const;
    /// A mesh is set and its format carries more than the coordinates.
    bool IsExtendedVertexData() const;
    /// dst takes src's extended data (the colour) in the mesh's format.
    void CopyVertexData(Vertex* dst, Vertex* src) const;
    /// v's extended data becomes a's and b's mixed at t.
    void InterpolateVertexExtensionData(Vertex* v, Vertex* a, Vertex* b, float t) const;

    Mesh* m_pMesh = nullptr;
};

} // namespace svgeom
