#include "surface/patch_fixture.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/line_geod.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

constexpr int kGridSteps = 32;

/// A vertex with its normal at every point of a grid on a quarter cylinder: what a cell asks of
/// its patch for each new mesh point.
void ArcPatchVertices(benchmark::State& state)
{
    test::CylinderPatch cylinder(3.0, 0.0, 0.5 * kRulePi, state.range(0) != 0);
    Vertex vertex;
    for (auto _ : state) {
        for (int i = 0; i <= kGridSteps; ++i) {
            for (int j = 0; j <= kGridSteps; ++j) {
                cylinder.Patch().CalcVertex(static_cast<double>(i) / kGridSteps, static_cast<double>(j) / kGridSteps, 0,
                                            &vertex);
            }
        }
        benchmark::DoNotOptimize(vertex.GetPoint());
    }
    state.SetItemsProcessed(state.iterations() * (kGridSteps + 1) * (kGridSteps + 1));
}
BENCHMARK(ArcPatchVertices)->Arg(0)->Arg(1);

/// Points at even surface distances across a quarter cylinder.
void GeodesicSampling(benchmark::State& state)
{
    test::CylinderPatch cylinder(3.0, 0.0, 0.5 * kRulePi, false);
    const double step = 1.0 / static_cast<double>(state.range(0));
    LineGeod line;
    line.SetCarrier(&cylinder.Patch());
    line.SetEnds(C2DPoint(0.5, 0.0), C2DPoint(0.5, 1.0));
    int count = 0;
    for (auto _ : state) {
        count = line.Sample(step);
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(GeodesicSampling)->Arg(4)->Arg(64);

} // namespace
} // namespace svgeom
