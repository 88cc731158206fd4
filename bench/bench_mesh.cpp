// Meshes at 10,000 and 1,000,000 triangles: building, reading, saving, loading, welding, clipping
// and validating a torus (R 3, r 1). Items are triangles.

#include "foundation/base/small_block_pool.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/mesh/builders/mesh_ex_vtx.h"
#include "svgeom/mesh/mesh.h"

#include "mesh_file.h"
#include "torus_mesh.h"
#include "torus_soup.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace svgeom;
using namespace svgeom::bench;

/// The heap's bytes in use, the large blocks that it maps apart included.
std::size_t HeapInUse()
{
    // The fields of mallinfo2 are size_t, so heaps beyond the range of an int are counted
    // correctly, which the int fields of mallinfo could not do.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Times the creation, filling and state update of a mesh, and measures the heap that one mesh
// takes up. Releasing it is not timed.
void MeshBuild(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto* mesh = new Mesh();
        BuildTorus(*mesh, g);
        mesh->UpdateState(false, true);
        // The second reading is taken while the mesh is still alive, so the difference is what it
        // holds. Each pass overwrites the value, and the counter reports the last one.
        bytes = static_cast<double>(HeapInUse() - before);
        state.PauseTiming();
        mesh->Release();
        // The next build starts as the first did, with no empty chunk in the pool.
        SmallBlockPool::ReleaseIdleChunks();
        state.ResumeTiming();
    }
    // Items come from the grid's own triangle count, not from the benchmark argument, so the rate
    // stays right if the grid does not match the requested number exactly.
    state.SetItemsProcessed(state.iterations() * g.Triangles());
    state.counters["bytes_per_triangle"] = bytes / static_cast<double>(g.Triangles());
}

// Walks all triangles through the mesh interface and reads the coordinates of their three corners,
// so a vertex shared by several triangles is read once for each of them.
void MeshRead(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    Mesh mesh;
    BuildTorus(mesh, g);
    IMesh* host = mesh.GetMeshInterface();
    ComPtr<IIterator> simplexes;
    // One iterator serves all iterations, since GetHeadPosition starts the walk again each time. A
    // null position ends it.
    host->GetSimplexIterator(simplexes.Put());
    for (auto _ : state) {
        double sum = 0;
        POSITION s = nullptr;
        for (simplexes->GetHeadPosition(&s); s; simplexes->GetNext(&s)) {
            POSITION c[3];
            host->GetSimplexVertexes(s, &c[0], &c[1], &c[2]);
            for (POSITION corner : c) {
                double x;
                double y;
                double z;
                host->GetVertexCoords(corner, &x, &y, &z);
                // The sum gives the coordinates a use; together with DoNotOptimize it keeps the
                // compiler from dropping the reads.
                sum += x + y + z;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshWeld(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    // The soup is made once, outside the timed loop, and each iteration welds it into a new, empty
    // mesh.
    const std::vector<float> soup = TorusSoup(g);
    for (auto _ : state) {
        auto* mesh = new Mesh();
        WeldSoup(*mesh, g, soup);
        state.PauseTiming();
        mesh->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshClip(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    Mesh source;
    BuildTorus(source, g);
    const Plane oblique(SMat(0, 0, 0), SMat(1, 2, 3));
    for (auto _ : state) {
        state.PauseTiming();
        // Clip works on the mesh it is called on, so each iteration cuts its own clone and the
        // source stays whole for the next. Cloning and releasing are kept out of the time.
        Mesh* mesh = source.Clone(false, false, false, nullptr);
        state.ResumeTiming();
        mesh->Clip(oblique, nullptr, false);
        state.PauseTiming();
        mesh->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshValidate(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    Mesh mesh;
    BuildTorus(mesh, g);
    // The state is brought up to date once before the loop, so that the timing covers the
    // validation alone.
    mesh.UpdateState(false, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.IsValid(0xFFFFFFFF, false));
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshSave(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    Mesh mesh;
    BuildTorus(mesh, g);
    const std::optional<TempFile> file = TempFile::Create("svgeom_bench");
    for (auto _ : state) {
        // Each save makes a new file: saving over the last one would also time the flush that the
        // file system starts when a file that was cut to nothing is written again.
        state.PauseTiming();
        // If no file is there, remove returns false and does not throw, so the order of passes
        // does not matter.
        std::filesystem::remove(file->GetPath());
        state.ResumeTiming();
        SaveTo(mesh, file->GetPath());
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

void MeshLoad(benchmark::State& state)
{
    const TorusGrid g = GridFor(state.range(0));
    const std::optional<TempFile> file = TempFile::Create("svgeom_bench");
    {
        // This scope destroys the source mesh before timing starts, so only the file remains from
        // the setup.
        Mesh mesh;
        BuildTorus(mesh, g);
        SaveTo(mesh, file->GetPath());
    }
    for (auto _ : state) {
        auto* mesh = new Mesh();
        {
            // The inner scope puts closing the file inside the measured time. Destruction runs in
            // reverse order, so the archive goes before the file it reads from, and both are gone
            // before the timer pauses.
            CDiskFile in;
            in.Open(file->GetPath(), CFile::modeRead);
            CArchive ar(&in, CArchive::load);
            // The mesh is read directly through Serialize, so the version and schema are given
            // here and must agree with what SaveTo wrote.
            PC pc(kFileVersion, eSchema2LateSections);
            mesh->Serialize(pc, ar);
        }
        state.PauseTiming();
        mesh->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * g.Triangles());
}

} // namespace

// The two sizes differ by a factor of 100, so similar items per second at both mean that the cost
// grows about linearly with the triangles.
BENCHMARK(MeshBuild)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshRead)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshSave)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshLoad)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshWeld)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshClip)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshValidate)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
