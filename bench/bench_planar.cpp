#include "surface/flat/planar_fixture.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

/// The L-shaped cap of area 64, its boundary sampled at the step: the planar mesher's whole run.
void PlanarMeshL(benchmark::State& state)
{
    const double s = 1.0 / static_cast<double>(state.range(0));
    const std::vector<C2DPoint> corners = test::Outlines().front().corners;
    Mesh2D mesh;
    long triangles = 0;
    for (auto _ : state) {
        MeshEdge2D mesher;
        mesher.SetMesh(&mesh);
        test::AddOutline(mesher, corners, s);
        mesher.SetSamplingDist(s);
        mesher.GenerateMesh();
        triangles = static_cast<long>(mesh.GetCount());
        mesh.ClearAll();
    }
    state.SetItemsProcessed(state.iterations() * triangles);
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(PlanarMeshL)->Arg(2)->Arg(4)->Arg(10);

} // namespace
} // namespace svgeom
