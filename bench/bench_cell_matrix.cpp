#include "surface/cells/matrix_fixture.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

/// A square tube of side 4 and length 8 in 4 × 2 cells, meshed whole at a sampling distance of
/// 1/arg: the triangles per second of the cells' advancing-front meshers, whose fronts grow with
/// the resolution.
void CellMatrixMeshTube(benchmark::State& state)
{
    const double sampler = 1.0 / static_cast<double>(state.range(0));
    test::MatrixFixture surface(test::MatrixFixture::Constant({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 2), 2, 8.0, true,
                                sampler);
    // As the section does: its largest dimension sets each mesher's step budget.
    surface.Matrix().SetSectionSize(8.0);
    std::size_t triangles = 0;
    for (auto _ : state) {
        surface.MeshAll();
        state.PauseTiming();
        triangles = surface.Triangles().size();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(CellMatrixMeshTube)->Arg(2)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
