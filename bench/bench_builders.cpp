#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section_builder.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace svgeom {
namespace {

/// Streams one polyline of state.range(0) points through the segment-strip builder; the items per
/// second stay flat from 10,000 to 1,000,000 points when the streaming is linear.
void StreamPolyline(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SegmentStripSection section;
        SegmentStripSectionBuilder builder(nullptr, &section);
        for (int k = 0; k < points; ++k) {
            builder.Vertex(k, std::sin(0.001 * k), 0.0);
        }
        builder.End();
        builder.EndEntity();
        benchmark::DoNotOptimize(section.GetPointCount());
    }
    state.SetItemsProcessed(state.iterations() * points);
}

/// The same points as polylines of 100 points, each closed by `End`.
void StreamShortPolylines(benchmark::State& state)
{
    constexpr int kPointsPerLine = 100;
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SegmentStripSection section;
        SegmentStripSectionBuilder builder(nullptr, &section);
        for (int k = 0; k < points; ++k) {
            builder.Vertex(k, std::sin(0.001 * k), 0.0);
            if ((k + 1) % kPointsPerLine == 0) {
                builder.End();
            }
        }
        builder.EndEntity();
        benchmark::DoNotOptimize(section.GetRefCount());
    }
    state.SetItemsProcessed(state.iterations() * points);
}

BENCHMARK(StreamPolyline)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(StreamShortPolylines)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
