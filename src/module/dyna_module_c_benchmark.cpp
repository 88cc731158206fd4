// The timing benchmark of the geometry-extension module: a fixed grid mesh handed to it.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/platform/clock.h"

namespace svgeom {

namespace {

/// Vertices along each side of the benchmark grid.
constexpr int kGridSide = 15;

} // namespace

DWORD DynaModuleC::GetMachinePerformance(DWORD& count)
{
    // TODO(Mesh): create the mesh before the first reading; the grid vertex (i, j) at (i / 15, j / 15,
    // 0) appended as it is made; for each cell (i, j) < 14 the triangles (i, j), (i + 1, j),
    // (i + 1, j + 1) and (i, j), (i + 1, j + 1), (i, j + 1) by Mesh::AddTriangle; then a record to
    // DMID_GEOMEX through dynaModuleGeom.Execute: kind eQcModuleOperation, sub-code eQcOpBenchmark,
    // the mesh in m_pArg[0] and pi / 6 in m_dValue[0]; then ClearExLayer3 and ClearEx with 0xFFFFFFFF
    // and the mesh deleted before the second reading.
    const UINT64 start = GetTickCount();
    const UINT64 end = GetTickCount();
    count = kGridSide * kGridSide;
    return static_cast<DWORD>(end - start);
}

} // namespace svgeom
