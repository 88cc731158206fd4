#pragma once
/// `MeshLink`: what an object that a mesh hands out, and that does not hold the mesh, keeps of it.
/// The mesh clears the link when it is destroyed, and counts in it the times it let go of the
/// vertices that its triangles took, so that the holder never reaches a mesh or a vertex that went.

#include <cstdint>

namespace svgeom {

class Mesh;

struct MeshLink
{
    /// The mesh; null once it is destroyed.
    Mesh* m_pMesh = nullptr;
    /// Raised whenever the mesh destroys, releases or hands over the vertices of its triangles: a
    /// vertex that a triangle took before the last raise may be gone.
    std::uint32_t m_nVertexReleases = 0;
};

} // namespace svgeom
