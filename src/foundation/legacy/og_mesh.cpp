/*
 * Stores a mesh as lists of vertices and simplices, with an optional texture mesh built on
 * request. Null vertices and simplices are ignored when added.
 */
#include "svgeom/foundation/legacy/og_mesh.h"

namespace svgeom::OG {

void Simplex::SetNormalIndices(int i0, int i1, int i2)
{
    m_nNormalIndex[0] = i0;
    m_nNormalIndex[1] = i1;
    m_nNormalIndex[2] = i2;
}

void Simplex::SetFlag(int flag, bool on)
{
    // Flag 3 becomes mask 8, and the other bits keep their state. The flag must be 0 to 7, as the
    // cast to one byte drops higher bits.
    const auto bit = static_cast<unsigned char>(1U << flag);
    m_btFlags = static_cast<unsigned char>(on ? m_btFlags | bit : m_btFlags & ~bit);
}

int Mesh::GetIndex(const Vertex* v) const
{
    // Compares addresses, not contents, in a linear search, so looking up every vertex this way
    // takes quadratic time.
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        if (m_vertices[i].get() == v) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::AddVertexBasic(Vertex* v)
{
    if (v) {
        m_vertices.emplace_back(v);
    }
}

void Mesh::AddSimplex(Simplex* s)
{
    if (s) {
        m_simplices.emplace_back(s);
    }
}

void Mesh::Clear()
{
    m_simplices.clear();
    m_vertices.clear();
}

Mesh2D* Mesh::GetTexMesh(bool create)
{
    if (!m_pTexMesh && create) {
        m_pTexMesh = std::make_unique<Mesh2D>();
    }
    return m_pTexMesh.get();
}

Mesh* MeshGeometry::GetMesh(bool create)
{
    if (!m_pMesh && create) {
        m_pMesh = std::make_unique<Mesh>();
    }
    return m_pMesh.get();
}

} // namespace svgeom::OG
