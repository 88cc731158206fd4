#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace svgeom;

/// Adding n sections one by one, each made current: the cost of one addition must not grow with
/// the number of sections already listed.
void BM_ModelAdd(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Model model;
        for (int i = 0; i < count; ++i) {
            model.AddSection(new Section, -1);
        }
        benchmark::DoNotOptimize(model.GetSectCount(false));
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_ModelAdd)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->Complexity();

/// Merging n sections into a model of n sections, half of them replacing a section of the same
/// hash in its place and half appended.
void BM_ModelMerge(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Model>();
        auto source = std::make_unique<Model>();
        for (int i = 0; i < count; ++i) {
            auto* kept = new Section;
            kept->SetHash(static_cast<DWORD>(2 * i + 1));
            target->AddSection(kept, -1, false);
            auto* incoming = new Section;
            incoming->SetHash(static_cast<DWORD>(i % 2 == 0 ? 2 * i + 1 : 2 * i + 2));
            source->AddSection(incoming, -1, false);
        }
        state.ResumeTiming();
        target->Merge(source.get(), false);
        benchmark::DoNotOptimize(target->GetSectCount(false));
        state.PauseTiming();
        source.reset();
        target.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_ModelMerge)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
