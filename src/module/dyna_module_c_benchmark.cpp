// The timing benchmark of the geometry-extension module: a fixed grid mesh handed to it.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/clock.h"
#include "svgeom/mesh/mesh.h"

#include <memory>
#include <numbers>
#include <vector>

namespace svgeom {

namespace {

/// Vertices along each side of the benchmark grid.
constexpr int kGridSide = 15;
/// The crease angle of the benchmark: 30 degrees.
constexpr double kBenchmarkAngle = std::numbers::pi / 6.0;

/// Fills the mesh with the grid (i / 15, j / 15, 0), two triangles to a cell.
void BuildBenchmarkGrid(Mesh* mesh)
{
    std::vector<Vertex*> grid;
    for (int i = 0; i < kGridSide; ++i) {
        for (int j = 0; j < kGridSide; ++j) {
            Vertex* v = mesh->CreateTempVertex();
            v->Set(static_cast<double>(i) / kGridSide, static_cast<double>(j) / kGridSide, 0.0);
            mesh->m_listVtx.AddTail(v);
            grid.push_back(v);
        }
    }
    const auto at = [&grid](int i, int j) { return grid[static_cast<std::size_t>(i * kGridSide + j)]; };
    for (int i = 0; i + 1 < kGridSide; ++i) {
        for (int j = 0; j + 1 < kGridSide; ++j) {
            mesh->AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh->AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
}

} // namespace

DWORD DynaModuleC::GetMachinePerformance(DWORD& count)
{
    // The time counts the grid's construction too: the clock starts with the empty mesh.
    auto mesh = std::make_unique<Mesh>();
    const UINT64 start = GetTickCount();
    BuildBenchmarkGrid(mesh.get());
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpBenchmark;
    request.m_pArg[0] = mesh.get();
    request.m_dValue[0] = kBenchmarkAngle;
    dynaModuleGeom.Execute(request);
    mesh->ClearExLayer3(Mesh::kListAll);
    mesh->ClearEx(Mesh::kListAll);
    mesh.reset();
    const UINT64 end = GetTickCount();
    count = kGridSide * kGridSide;
    return static_cast<DWORD>(end - start);
}

} // namespace svgeom
