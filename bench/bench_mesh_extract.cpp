// Copying the triangles that meet a box out of a corrugated sheet of 10,000 and 40,000
// triangles, with the list of the vertices that cross the box's faces: every other row of the
// sheet crosses, so the list grows with the sheet. Items are triangles.

#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/mesh.h"

#include "corrugated_sheet.h"

#include <benchmark/benchmark.h>

namespace svgeom {
namespace {

void MeshExtractCrossing(benchmark::State& state)
{
    const bench::SheetGrid g = bench::SheetFor(state.range(0));
    Mesh sheet;
    bench::BuildSheet(sheet, g);
    sheet.UpdateState(false, true);
    BoxEx box;
    bench::SetLowerHalf(box, g);
    int crossing = 0;
    for (auto _ : state) {
        Mesh out;
        TWPtrList<Vertex> list;
        sheet.ExtractMin(box, /*bRemove=*/false, out, &list, /*bRemoveVertices=*/false);
        crossing = list.GetCount();
        state.PauseTiming();
        // The copy lists triangles that the sheet still owns.
        out.RemoveAll(/*bDeleteCreated=*/false, /*bClearPositions=*/false);
        list.RemoveAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
    state.counters["crossing"] = crossing;
}
BENCHMARK(MeshExtractCrossing)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
