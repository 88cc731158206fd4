#pragma once
/// The corners of a mesh's triangles, in list order, for the mesh checks of `mesh_audit.h`.

#include "mesh_audit.h"
#include "svgeom/mesh/mesh.h"

#include <vector>

namespace svgeom::test {

/// The triangles of a mesh by their corners; none for a null mesh.
inline std::vector<TriangleCorners> TrianglesOf(const Mesh* mesh)
{
    std::vector<TriangleCorners> out;
    for (POSITION pos = mesh ? mesh->GetHeadPosition() : nullptr; pos;) {
        const Simplex* s = mesh->GetNext(pos);
        TriangleCorners t{};
        for (int i = 0; i < 3; ++i) {
            const SMat& p = s->GetVtx(i)->GetPoint();
            t[static_cast<std::size_t>(i)] = {p[0], p[1], p[2]};
        }
        out.push_back(t);
    }
    return out;
}

inline std::vector<TriangleCorners> TrianglesOf(const Mesh& mesh)
{
    return TrianglesOf(&mesh);
}

} // namespace svgeom::test
