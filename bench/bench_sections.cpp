#include "svgeom/sections/section.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// Adding children one by one: the time per child stays flat as the family grows, since a child
/// already held is found without a walk over the slots. Making and destroying the sections is not
/// timed.
void SectionAddChild(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto head = std::make_unique<Section>();
        std::vector<Section*> children(count);
        for (Section*& child : children) {
            child = new Section;
        }
        state.ResumeTiming();
        for (Section* child : children) {
            head->AddChild(child);
        }
        state.PauseTiming();
        head.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(SectionAddChild)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
