#pragma once
/// The legacy mesh: vertices with their normals, triangles over them, a texture mesh, and the
/// geometry of an entity of kind "Mesh" that holds one.
#include "og_geometry.h"
#include "og_values.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom::OG {

inline constexpr const char* kMeshType = "Mesh";

class Vertex
{
public:
    Vector position;
    unsigned char flags = 0;
    int rank = 0;
    double param[2] = {0.0, 0.0};
    /// One normal per rank.
    std::vector<Vector> normals;
    /// Whether normal 0 is the average of the faces around the vertex.
    bool firstNormalAveraged = false;
};

/// The data types of a vertex in order (0 to 2 position, 3 colour, 4 a kind of its own).
class VertexFormat
{
public:
    std::vector<int> types = {0, 1, 2};
};

/// A triangle over three vertices of the mesh, with a normal index for each corner.
class Simplex
{
public:
    Simplex(Vertex* a, Vertex* b, Vertex* c) : m_pVtx{a, b, c} {}

    Vertex* GetVertex(int corner) const { return m_pVtx[corner]; }
    int GetNormalIndex(int corner) const { return m_nNormalIndex[corner]; }
    void SetNormalIndices(int i0, int i1, int i2);
    bool GetFlag(int flag) const { return (m_btFlags >> flag & 1U) != 0; }
    void SetFlag(int flag, bool on);

private:
    Vertex* m_pVtx[3];
    int m_nNormalIndex[3] = {0, 0, 0};
    unsigned char m_btFlags = 0;
};

/// A texture mesh: texture points (u, v) and triangles of three indices into them.
class Mesh2D
{
public:
    std::vector<std::array<float, 2>> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

class Mesh
{
public:
    VertexFormat& GetFormat() { return m_format; }
    const VertexFormat& GetFormat() const { return m_format; }
    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    Vertex* GetVertex(int index) const { return m_vertices[index].get(); }
    /// The index of `v` in the vertex list, searched from the head; -1 when it is not there.
    int GetIndex(const Vertex* v) const;
    int GetSimplexCount() const { return static_cast<int>(m_simplices.size()); }
    Simplex* GetSimplex(int index) const { return m_simplices[index].get(); }

    /// Adopts `v` at the tail of the vertex list; null is ignored.
    void AddVertexBasic(Vertex* v);
    /// Adopts `s` at the tail of the triangle list; null is ignored.
    void AddSimplex(Simplex* s);
    /// Empties the triangle and the vertex lists.
    void Clear();

    /// The texture mesh, created empty with `create` when there is none; null otherwise.
    Mesh2D* GetTexMesh(bool create);
    const Mesh2D* GetTexMesh() const { return m_pTexMesh.get(); }
    /// Drops the texture mesh.
    void ClearTexMesh() { m_pTexMesh.reset(); }

private:
    VertexFormat m_format;
    std::vector<std::unique_ptr<Vertex>> m_vertices;
    std::vector<std::unique_ptr<Simplex>> m_simplices;
    std::unique_ptr<Mesh2D> m_pTexMesh;
};

class MeshGeometry : public Geometry
{
public:
    MeshGeometry() : Geometry(kMeshType) {}

    /// The mesh, created with `create` when there is none.
    Mesh* GetMesh(bool create);

private:
    std::unique_ptr<Mesh> m_pMesh;
};

} // namespace svgeom::OG
