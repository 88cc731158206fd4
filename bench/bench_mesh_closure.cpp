// The closure test of a solid's mesh on the torus (R 3, r 1) of shared vertices at 10,000 and
// 1,000,000 triangles, and on the capped tube as its lofted section merges it. Items are triangles.

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_closure.h"

#include "loft_tube.h"
#include "torus_mesh.h"

#include <benchmark/benchmark.h>

namespace {

using namespace svgeom;
using namespace svgeom::bench;

void MeshClosureTorus(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    Mesh mesh;
    BuildTorus(mesh, g);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountOpenEdges(mesh));
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshClosureTube(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    try {
        BuildTube(section, static_cast<int>(state.range(0)));
    } catch (const GeometryException& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const Mesh* mesh = section.GetMesh();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountOpenEdges(*mesh));
    }
    state.SetItemsProcessed(state.iterations() * mesh->GetCount());
}

} // namespace

BENCHMARK(MeshClosureTorus)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshClosureTube)->Arg(kTubeResolutionCoarse)->Arg(kTubeResolutionFine)->Unit(benchmark::kMillisecond);
