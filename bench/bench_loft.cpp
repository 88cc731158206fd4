#include "sectiontypes/lofted/loft_fixture.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

/// The default loft with its caps meshed whole at the resolution of the argument; the items are
/// the triangles of the section's mesh.
void LoftMesh(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    section.SetResolution(static_cast<int>(state.range(0)));
    section.InitDefaultGeometry();
    std::size_t triangles = 0;
    for (auto _ : state) {
        section.InitEx();
        triangles = static_cast<std::size_t>(section.GetMesh()->GetCount());
        benchmark::DoNotOptimize(triangles);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(LoftMesh)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
namespace svgeom {
namespace {
void LoftWallOnly(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    section.SetResolution(static_cast<int>(state.range(0)));
    section.InitDefaultGeometry();
    section.CoverEdge(0, false);
    section.CoverEdge(1, false);
    std::size_t triangles = 0;
    for (auto _ : state) {
        section.InitEx();
        triangles = static_cast<std::size_t>(section.GetMesh()->GetCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(LoftWallOnly)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace svgeom
