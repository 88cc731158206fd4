#pragma once
// The torus of `torus_mesh.h` as a soup of separate triangles, and its welding into a mesh.

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_ex_vtx.h"
#include "svgeom/mesh/mesh.h"

#include "torus_mesh.h"

#include <cstddef>
#include <vector>

namespace svgeom::bench {

/// Corners of the soup closer than this weld into one vertex.
constexpr double kWeldTolerance = 1e-6;
/// The floats of one triangle of the soup: three corners and a normal.
constexpr std::size_t kSoupStride = 12;

/// The torus as separate triangles: three corners and a zero normal each, so that the welder
/// takes the face normal.
inline std::vector<float> TorusSoup(const TorusGrid& g)
{
    std::vector<float> soup;
    soup.reserve(static_cast<std::size_t>(g.Triangles()) * kSoupStride);
    const auto corner = [&](int i, int j) {
        double p[3];
        double n[3];
        g.Point(i, j, p, n);
        soup.insert(soup.end(), {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
    };
    for (int i = 0; i < g.around; ++i) {
        for (int j = 0; j < g.across; ++j) {
            // The builder's two triangles of the quad: (a, b, d) and (b, c, d).
            corner(i, j);
            corner(i + 1, j);
            corner(i, j + 1);
            soup.insert(soup.end(), {0.0F, 0.0F, 0.0F});
            corner(i + 1, j);
            corner(i + 1, j + 1);
            corner(i, j + 1);
            soup.insert(soup.end(), {0.0F, 0.0F, 0.0F});
        }
    }
    return soup;
}

/// The torus's bounding box.
inline Box TorusBox()
{
    Box box;
    for (int a = 0; a < 2; ++a) {
        box.SetRange(a, -kMajorRadius - kMinorRadius, kMajorRadius + kMinorRadius);
    }
    box.SetRange(2, -kMinorRadius, kMinorRadius);
    return box;
}

/// The soup welded into mesh through the welder's grid over the torus's box, one grid cell for
/// each of the grid's vertices.
inline void WeldSoup(Mesh& mesh, const TorusGrid& g, const std::vector<float>& soup)
{
    MeshExVtx welder(&mesh);
    welder.SetupGrid(TorusBox(), static_cast<unsigned long>(g.around * g.across));
    for (std::size_t t = 0; t < soup.size(); t += kSoupStride) {
        Vertex* a = welder.AddVertex(&soup[t], kWeldTolerance);
        Vertex* b = welder.AddVertex(&soup[t + 3], kWeldTolerance);
        Vertex* c = welder.AddVertex(&soup[t + 6], kWeldTolerance);
        float n[3] = {soup[t + 9], soup[t + 10], soup[t + 11]};
        welder.AddTriangle(a, b, c, n);
    }
}

} // namespace svgeom::bench
