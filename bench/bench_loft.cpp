#include "sectiontypes/lofted/loft_fixture.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

/// The default loft with its caps meshed whole at the resolution of the argument; the items are
/// the triangles of the section's mesh. A meshing failure ends the run with its message.
void LoftMesh(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    section.SetResolution(static_cast<int>(state.range(0)));
    section.InitDefaultGeometry();
    std::int64_t triangles = 0;
    for (auto _ : state) {
        try {
            section.InitEx();
        } catch (const GeometryException& failure) {
            state.SkipWithError(failure.what());
            return;
        }
        triangles = section.GetMesh()->GetCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.SetItemsProcessed(state.iterations() * triangles);
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(LoftMesh)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
