/*
 * Checks that the machine benchmark reaches the geometry extension as a single recorded operation
 * carrying a grid mesh and a number.
 */
#include "support/stand_in_module.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc_codes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom {
namespace {

TEST(ModuleServices, BenchmarkHandsTheGridToTheGeometryExtension)
{
    // Has to exist before the benchmark is started, because it collects the records sent to that
    // module id.
    test::StandInModule extension(DMID_GEOMEX);
    DWORD count = 0;
    DynaModuleC::GetMachinePerformance(count);
    EXPECT_EQ(count, 225u);
    // Stops the test unless exactly one record came, since `front` may not be called on an empty
    // vector.
    ASSERT_EQ(extension.m_records.size(), 1u);
    const QC& record = extension.m_records.front();
    EXPECT_EQ(record.m_eKind, eQcModuleOperation);
    EXPECT_EQ(record.m_nSubCode, eQcOpBenchmark);
    EXPECT_NE(record.m_pArg[0], nullptr) << "the grid mesh";
    EXPECT_DOUBLE_EQ(record.m_dValue[0], std::numbers::pi / 6.0);
}

} // namespace
} // namespace svgeom
