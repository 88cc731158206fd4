/*
 * Times the lookup of a runtime class by name, using the name CObject.
 */
#include "svgeom/foundation/platform/object.h"

#include <benchmark/benchmark.h>

namespace {

void ClassLookup(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(svgeom::CRuntimeClass::FromName("CObject"));
    }
}
BENCHMARK(ClassLookup);

} // namespace
