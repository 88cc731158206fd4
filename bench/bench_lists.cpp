/*
 * Times a pointer list on three tasks: finding a repeated item, comparing the list with its
 * reverse, and adding and removing items at its ends. The first two share the Listed fixture and
 * fit their times to a growth curve over 1,000 to 1,000,000 items.
 */
#include "svgeom/foundation/containers/ptr_list.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace svgeom;

struct BenchItem : CObject
{};

/// A list of n distinct items whose last node repeats the middle one.
struct Listed
{
    explicit Listed(std::size_t n) : items(n)
    {
        for (BenchItem& item : items) {
            list.AddTail(&item);
            reversed.AddHead(&item);
        }
        // With n = 1000 the list has 1001 nodes, and items[500] stands at index 500 and again at
        // index 1000, so a scan from the head meets the repeat only at the last node.
        list.AddTail(&items[n / 2]);
        reversed.AddHead(&items[n / 2]);
    }
    std::vector<BenchItem> items;
    TWPtrListBase<BenchItem> list;
    TWPtrListBase<BenchItem> reversed;
};

void BM_FindDuplicates(benchmark::State& state)
{
    Listed listed(static_cast<std::size_t>(state.range(0)));
    POSITION first = nullptr;
    POSITION second = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(listed.list.FindDuplicates(first, second));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindDuplicates)->RangeMultiplier(10)->Range(1000, 1'000'000)->Complexity();

void BM_IsSameContents(benchmark::State& state)
{
    Listed listed(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(listed.list.IsSameContents(listed.reversed));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IsSameContents)->RangeMultiplier(10)->Range(1000, 1'000'000)->Complexity();

void BM_AddAndRemoveReusesNodes(benchmark::State& state)
{
    std::vector<BenchItem> items(1000);
    TWPtrList<BenchItem> list;
    for (auto _ : state) {
        for (BenchItem& item : items) {
            list.AddTail(&item);
        }
        // One node is left, so the list never empties between passes: the count goes 0, 1000, 1 at
        // first and then 1, 1001, 1.
        while (list.GetCount() > 1) {
            list.RemoveHead();
        }
    }
}
BENCHMARK(BM_AddAndRemoveReusesNodes);

} // namespace
