#pragma once
// The unit cube [0,1]³ as a mesh section, for the tests of sections, models and files.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <array>

namespace svgeom::test {

/// Corner i of the unit cube at (i & 1, i >> 1 & 1, i >> 2 & 1).
inline SMat UnitCubeCorner(int i)
{
    return SMat((i & 1) ? 1.0 : 0.0, (i >> 1 & 1) ? 1.0 : 0.0, (i >> 2 & 1) ? 1.0 : 0.0);
}

/// Adds the cube's twelve triangles, counter-clockwise seen from outside, on eight new vertices.
inline void AddUnitCube(Mesh& mesh)
{
    static constexpr std::array<std::array<int, 3>, 12> kTriangles = {{
        {0, 2, 3},
        {0, 3, 1},
        {4, 5, 7},
        {4, 7, 6},
        {0, 1, 5},
        {0, 5, 4},
        {2, 6, 7},
        {2, 7, 3},
        {0, 4, 6},
        {0, 6, 2},
        {1, 3, 7},
        {1, 7, 5},
    }};
    std::array<Vertex*, 8> v{};
    for (int i = 0; i < 8; ++i) {
        v[static_cast<std::size_t>(i)] = mesh.CreateTempVertex();
        v[static_cast<std::size_t>(i)]->SetPoint(UnitCubeCorner(i));
    }
    for (const auto& t : kTriangles) {
        mesh.AddTriangle(v[static_cast<std::size_t>(t[0])], v[static_cast<std::size_t>(t[1])],
                         v[static_cast<std::size_t>(t[2])]);
    }
    mesh.SetModified();
}

/// A new mesh section, with the creator's reference, whose own mesh is the unit cube.
inline MeshSection* NewUnitCubeSection()
{
    auto* section = new MeshSection();
    AddUnitCube(*section->GetMeshPtr());
    return section;
}

} // namespace svgeom::test
