#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <benchmark/benchmark.h>

namespace {

using namespace svgeom;

PointArraySection* NewPoint()
{
    auto* section = new PointArraySection();
    section->AddPoint(0, 0, 0);
    return section;
}

/// Dumping again under one of n keys, which replaces the key's section: the cost of one re-dump
/// must not grow with the number of keys. The channel is locked, so that nothing is written.
void BM_DebugKeyedRedump(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    StateGeomDbg& dbg = theState.GetDbg();
    dbg.SetDumpLocked(true);
    dbg.BeginSession();
    for (int key = 1; key <= keys; ++key) {
        PointArraySection* section = NewPoint();
        dbg.Dump(static_cast<DumpKey>(key), section, /*dumpNow=*/false, /*transient=*/false);
        section->Release();
    }
    // A stride prime to the key count visits the keys in a spread order.
    constexpr int kStride = 7919;
    int next = 0;
    for (auto _ : state) {
        PointArraySection* section = NewPoint();
        next = (next + kStride) % keys;
        dbg.Dump(static_cast<DumpKey>(next + 1), section, /*dumpNow=*/false, /*transient=*/false);
        section->Release();
    }
    dbg.BeginSession();
    dbg.SetDumpLocked(false);
    state.SetComplexityN(keys);
}
BENCHMARK(BM_DebugKeyedRedump)->Arg(1'000)->Arg(16'000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
