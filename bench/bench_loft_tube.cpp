// The capped tube of `loft_tube.h` remeshed whole at the three edge lengths of the speed table.
// Items are triangles; the counters give the mesh's smallest angles, worst and median.

#include "svgeom/foundation/geo2d/geometry_exception.h"

#include "loft_tube.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace svgeom {
namespace {

/// The smallest angle of a triangle, in degrees.
double SmallestAngle(const test::TriangleCorners& t)
{
    double smallest = 180.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const test::Point& a = t[i];
        const test::Point& b = t[(i + 1) % 3];
        const test::Point& c = t[(i + 2) % 3];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
        const double cross =
            std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
        smallest = std::min(smallest, std::atan2(cross, dot) * 180.0 / std::numbers::pi);
    }
    return smallest;
}

/// The tube remeshed whole, `Init(true)` and `InitEx`, as an edit of its profile would have it.
void LoftTube(benchmark::State& state, int resolution)
{
    test::LoftScope scope;
    C3DSection section;
    try {
        bench::BuildTube(section, resolution);
        for (auto _ : state) {
            section.Init(/*force=*/true);
            section.InitEx();
            benchmark::DoNotOptimize(section.GetMesh());
        }
    } catch (const GeometryException& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    std::vector<double> angles;
    const std::vector<test::TriangleCorners> triangles = test::TrianglesOf(section);
    for (const test::TriangleCorners& t : triangles) {
        angles.push_back(SmallestAngle(t));
    }
    std::sort(angles.begin(), angles.end());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles.size()));
    state.counters["triangles"] = static_cast<double>(triangles.size());
    state.counters["angle_worst"] = angles.empty() ? 0.0 : angles.front();
    state.counters["angle_median"] = angles.empty() ? 0.0 : angles[angles.size() / 2];
}
BENCHMARK_CAPTURE(LoftTube, 0.2, bench::kTubeResolutionCoarse)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoftTube, 0.05, bench::kTubeResolutionMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoftTube, 0.02, bench::kTubeResolutionFine)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
