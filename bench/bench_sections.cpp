#include "svgeom/sections/section.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

/// Adding children one by one: the time per child stays flat as the family grows, since a child
/// already held is found without a walk over the slots.
void SectionAddChild(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Section head;
        for (int i = 0; i < count; ++i) {
            head.AddChild(new Section);
        }
        benchmark::DoNotOptimize(head.GetChildCount(false));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SectionAddChild)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
