#pragma once
// Meshes that the mesh tests share, and their audit.

#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"

#include <array>
#include <vector>

namespace svgeom::test {

/// The corners of the unit cube [0,1]³: corner i at (i & 1, i >> 1 & 1, i >> 2 & 1).
inline SMat CubeCorner(int i)
{
    return SMat((i & 1) ? 1.0 : 0.0, (i >> 1 & 1) ? 1.0 : 0.0, (i >> 2 & 1) ? 1.0 : 0.0);
}

/// The cube's twelve triangles, counter-clockwise seen from outside.
inline constexpr std::array<std::array<int, 3>, 12> kCubeTriangles = {{
    {0, 2, 3},
    {0, 3, 1}, // z = 0
    {4, 5, 7},
    {4, 7, 6}, // z = 1
    {0, 1, 5},
    {0, 5, 4}, // y = 0
    {2, 6, 7},
    {2, 7, 3}, // y = 1
    {0, 4, 6},
    {0, 6, 2}, // x = 0
    {1, 3, 7},
    {1, 7, 5}, // x = 1
}};

/// The cube built on a mesh through IMeshTopol inside an IMeshMods bracket closed with `mode`.
inline void BuildCubeThroughInterfaces(Mesh& mesh, LONG mode, double creaseDegrees = 30.0)
{
    IMeshTopol* topol = mesh.GetMeshTopol();
    IMeshMods* mods = mesh.GetMeshMods();
    mods->Begin();
    std::array<POSITION, 8> at{};
    for (int i = 0; i < 8; ++i) {
        topol->AddVertex(&at[static_cast<std::size_t>(i)]);
        const SMat p = CubeCorner(i);
        mods->SetVertexCoords(at[static_cast<std::size_t>(i)], p[0], p[1], p[2]);
    }
    for (const auto& t : kCubeTriangles) {
        topol->AddSimplex(at[static_cast<std::size_t>(t[0])], at[static_cast<std::size_t>(t[1])],
                          at[static_cast<std::size_t>(t[2])], creaseDegrees);
    }
    mods->End(mode);
}

/// The cube's triangles on eight new vertices, added directly; the mesh's lists are not built.
inline std::array<Vertex*, 8> AddCube(Mesh& mesh)
{
    std::array<Vertex*, 8> v{};
    for (int i = 0; i < 8; ++i) {
        v[static_cast<std::size_t>(i)] = mesh.CreateTempVertex();
        v[static_cast<std::size_t>(i)]->SetPoint(CubeCorner(i));
    }
    for (const auto& t : kCubeTriangles) {
        mesh.AddTriangle(v[static_cast<std::size_t>(t[0])], v[static_cast<std::size_t>(t[1])],
                         v[static_cast<std::size_t>(t[2])]);
    }
    return v;
}

inline MeshAudit AuditMesh(const Mesh& mesh)
{
    return Audit(TrianglesOf(mesh));
}

} // namespace svgeom::test
