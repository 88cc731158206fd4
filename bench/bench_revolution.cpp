#include "sectiontypes/revolution/revolution_fixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

constexpr int kProfileLines = 500;
constexpr int kSlices = 1000;
/// A step longer than every profile line: no interior samples.
constexpr double kCoarseStep = 100.0;

/// A torus of radii 3 and 1 whose profile is a closed polygon of `kProfileLines` lines, revolved
/// into 2 · 500 · 1000 = 1,000,000 triangles.
void RevolveTorus(benchmark::State& state)
{
    SORStrip strip;
    MLineStrip& profile = strip.GetMLineStrip();
    for (int k = 0; k < kProfileLines; ++k) {
        const double a = 2.0 * std::numbers::pi * k / kProfileLines;
        profile.AddPoint(std::sin(a), 3.0 + std::cos(a), MLineStrip::eKindLine, /*atHead=*/false);
    }
    profile.CloseLoop(/*reverseFirst=*/false);
    test::Prepare(strip, kCoarseStep);
    strip.UpdateTable(kSlices);
    for (POSITION pos = strip.GetHeadPosition(); pos;) {
        strip.GetNext(pos)->SetSlices(kSlices, SORStrip::kMinWires);
    }
    std::size_t triangles = 0;
    for (auto _ : state) {
        Mesh mesh;
        test::Revolve(strip, mesh);
        triangles = static_cast<std::size_t>(mesh.GetCount());
        mesh.RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * triangles));
}
BENCHMARK(RevolveTorus)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
