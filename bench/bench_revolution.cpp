#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace svgeom {
namespace {

/// The resolution at which the torus (3, 1) revolves into about 1,000,000 triangles.
constexpr int kMillionTriangleResolution = 560;

/// A torus of radii (3, 1): two half circles round (0, 3), closed.
void AddTorusProfile(CSectSOR& section)
{
    MLineStrip& profile = section.GetMLineStrip();
    profile.AddPoint(1.0, 3.0, MLineStrip::eKindLine, /*atHead=*/false);
    profile.AddPoint(-1.0, 3.0, MLineStrip::eKindArc, /*atHead=*/false);
    static_cast<CMArc*>(profile.GetTail())->SetCurv(1.0, /*check=*/false);
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentArc);
    static_cast<CMArc*>(closing.get())->SetCurv(1.0, /*check=*/false);
    if (profile.AddLine(closing.get())) {
        closing.release();
    }
}

/// Revolving a sampled torus profile into its mesh: the bands' vertices and triangles of every
/// element. Sampling the profile is not timed.
void RevolveMesh(benchmark::State& state)
{
    CSectSOR section;
    section.SetResolution(static_cast<int>(state.range(0)));
    AddTorusProfile(section);
    section.Init(/*force=*/true);
    section.InitEx();
    Mesh* mesh = section.GetMesh();
    for (auto _ : state) {
        section.MergeMesh();
        benchmark::DoNotOptimize(mesh->GetCount());
    }
    state.counters["triangles"] = static_cast<double>(mesh->GetCount());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * mesh->GetCount());
}
BENCHMARK(RevolveMesh)->Arg(kMillionTriangleResolution)->Unit(benchmark::kMillisecond);

/// Building a section whose profile is a closed polygon of n lines (as a generator's record asks):
/// setting up the strip must cost each line the same, however many there are.
void ProfileOfManyLines(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SectInfoEx info(/*closed=*/true, lines, eLineElemLine, /*smoothJoints=*/false);
        info.SetByVal(true, false);
        auto section = std::make_unique<CSectSOR>();
        benchmark::DoNotOptimize(section->InitGeometry(&info));
    }
    state.SetComplexityN(lines);
}
BENCHMARK(ProfileOfManyLines)->Arg(2'000)->Arg(16'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace svgeom
