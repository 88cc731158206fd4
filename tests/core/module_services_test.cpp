#include "svgeom/core/dyna_module_c.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

// TODO(Mesh): with the mesh built, a recording geometry-extension module receives the benchmark record
// with the mesh and pi / 6.
TEST(ModuleServices, BenchmarkCountsTheGridVertices)
{
    DWORD count = 0;
    DynaModuleC::GetMachinePerformance(count);
    EXPECT_EQ(count, 225u);
}

} // namespace
} // namespace svgeom
