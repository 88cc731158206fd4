// Collecting the modified cells of a cell matrix into one set, at 400 and 6,400 cells: the time
// per cell should not grow with the matrix.

#include "surface/cells/matrix_fixture.h"
#include "svgeom/core/cell_set.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace svgeom {
namespace {

/// A regular polygon of `lines` sides on the unit circle.
std::vector<C2DPoint> Polygon(int lines)
{
    std::vector<C2DPoint> points;
    for (int i = 0; i < lines; ++i) {
        const double a = 2.0 * std::numbers::pi * i / lines;
        points.emplace_back(std::cos(a), std::sin(a));
    }
    return points;
}

/// Every cell of a closed n-sided prism over n knot intervals modified and collected; the items
/// are the n² cells.
void CellMatrixModifiedSet(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    constexpr double kLength = 8.0;
    test::MatrixFixture surface(test::MatrixFixture::Constant(Polygon(n), n), n, kLength, true);
    CellMatrix& matrix = surface.Matrix();
    matrix.SetModifiedFlag(true);
    if (!matrix.FindModifiedRange()) {
        state.SkipWithError("no modified range");
        return;
    }
    CellSet set;
    for (auto _ : state) {
        benchmark::DoNotOptimize(matrix.GetModifiedSet(eAspectMesh, set));
    }
    if (set.GetCount() != n * n) {
        state.SkipWithError("the set does not hold every cell once");
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(CellMatrixModifiedSet)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
