#include "mesh/mesh_fixture.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/section.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// Adding children one by one: the time per child stays flat as the family grows, since a child
/// already held is found without a walk over the slots. Making and destroying the sections is not
/// timed.
void SectionAddChild(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto head = std::make_unique<Section>();
        std::vector<Section*> children(count);
        for (Section*& child : children) {
            child = new Section;
        }
        state.ResumeTiming();
        for (Section* child : children) {
            head->AddChild(child);
        }
        state.PauseTiming();
        head.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(SectionAddChild)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

/// A section whose own geometry is the unit cube in its coordinates.
class CubeSection : public Section
{
public:
    CubeSection() { test::AddCube(m_mesh); }
    void MergeMeshPrimary(Mesh& mesh, RM& /*render*/) override
    {
        mesh.MergeReplica(&m_mesh, /*bSaveState=*/true, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr,
                          nullptr, nullptr, /*bByPositions=*/false);
    }

private:
    Mesh m_mesh;
};

/// Merging a chain of cubes, each the child of the one before and set one step further along x:
/// every triangle is placed once, so the time grows with the number of cubes and not with its
/// square. Building the chain and emptying the result are not timed.
void SectionMergeChain(benchmark::State& state)
{
    const auto depth = static_cast<int>(state.range(0));
    auto head = std::make_unique<CubeSection>();
    Section* last = head.get();
    for (int i = 1; i < depth; ++i) {
        auto* next = new CubeSection;
        next->GetFrame().SetOrigin(SMat(2.0 * i, 0, 0));
        last->AddChild(next);
        last = next;
    }
    for (auto _ : state) {
        Mesh merged;
        head->MergeMesh(merged, /*children=*/1);
        state.PauseTiming();
        merged.ClearLists();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * depth);
}
BENCHMARK(SectionMergeChain)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace svgeom
