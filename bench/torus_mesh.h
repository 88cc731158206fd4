#pragma once
// The torus (R 3, r 1) that the benchmarks mesh, save and load: a grid of quads split into triangles.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/mesh/mesh.h"

#include <cmath>
#include <numbers>

namespace svgeom::bench {

constexpr double kMajorRadius = 3.0;
constexpr double kMinorRadius = 1.0;

/// The torus grid: `around` quads along the big circle, `across` along the small one.
struct TorusGrid
{
    int around;
    int across;

    long Triangles() const { return 2L * around * across; }
    int Index(int i, int j) const { return (i % around) * across + (j % across); }
    void Point(int i, int j, double p[3], double n[3]) const
    {
        const double u = 2.0 * std::numbers::pi * i / around;
        const double v = 2.0 * std::numbers::pi * j / across;
        n[0] = std::cos(u) * std::cos(v);
        n[1] = std::sin(u) * std::cos(v);
        n[2] = std::sin(v);
        p[0] = kMajorRadius * std::cos(u) + kMinorRadius * n[0];
        p[1] = kMajorRadius * std::sin(u) + kMinorRadius * n[1];
        p[2] = kMinorRadius * n[2];
    }
};

/// The grid of a torus of about `triangles` triangles, twice as many quads around as across.
inline TorusGrid GridFor(long triangles)
{
    const int across = static_cast<int>(std::lround(std::sqrt(triangles / 4.0)));
    return {2 * across, across};
}

/// The torus through the host's builder, with a normal at every vertex.
inline void BuildTorus(Mesh& mesh, const TorusGrid& g)
{
    ComPtr<IMeshBuilder_SV> builder = Query<IMeshBuilder_SV>(&mesh);
    double p[3];
    double n[3];
    for (int i = 0; i < g.around; ++i) {
        for (int j = 0; j < g.across; ++j) {
            g.Point(i, j, p, n);
            builder->SetCurrentNormal(n[0], n[1], n[2]);
            builder->AddVertex(p[0], p[1], p[2], nullptr);
        }
    }
    for (int i = 0; i < g.around; ++i) {
        for (int j = 0; j < g.across; ++j) {
            builder->AddQuad(g.Index(i, j), g.Index(i + 1, j), g.Index(i + 1, j + 1), g.Index(i, j + 1));
        }
    }
}

} // namespace svgeom::bench
