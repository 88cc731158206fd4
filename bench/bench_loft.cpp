#include "sectiontypes/lofted/loft_fixture.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

namespace svgeom {
namespace {

constexpr int kEditElements = 10;
constexpr int kEditIntervals = 10;
constexpr double kEditRadius = 10.0;
constexpr double kEditHeight = 20.0;
constexpr int kEditResolution = 20;

/// A decagonal prism over ten knot intervals: a loft of a hundred cells.
void BuildHundredCells(C3DSection& section)
{
    std::vector<C2DPoint> corners;
    for (int i = 0; i < kEditElements; ++i) {
        const double a = 2.0 * kRulePi * i / kEditElements;
        corners.emplace_back(kEditRadius * std::cos(a), kEditRadius * std::sin(a));
    }
    test::BuildPrism(section, corners, kEditHeight, kEditIntervals, kEditResolution);
}

/// Meshing the hundred cells whole.
void LoftEditWhole(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    BuildHundredCells(section);
    for (auto _ : state) {
        section.InitEx();
        benchmark::DoNotOptimize(section.GetMesh()->GetCount());
    }
}
BENCHMARK(LoftEditWhole)->Unit(benchmark::kMillisecond);

/// One profile point moved at the middle knot and back, each move followed by the update that
/// remeshes the cells it touches.
void LoftEdit(benchmark::State& state)
{
    test::LoftScope scope;
    C3DSection section;
    BuildHundredCells(section);
    CPrPoint* point = section.GetGeometry().GetFirstPoint();
    const double middle = 0.5 * kEditHeight;
    int step = 0;
    for (auto _ : state) {
        const double radius = kEditRadius + ((step++ % 2 == 0) ? 0.5 : 0.0);
        section.GetGeometry().Push(point);
        point->SetCrossectionAt(middle, C2DPoint(radius, 0.0), /*native=*/false);
        if (!section.Update()) {
            state.SkipWithError("the edit was refused");
            return;
        }
        benchmark::DoNotOptimize(section.GetMesh()->GetCount());
    }
}
BENCHMARK(LoftEdit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
