// Model files: saving and loading a model of `sections` torus mesh sections of about `triangles`
// triangles each, by path, as a host does. One section of 1,000,000 triangles compares with
// MeshSave and MeshLoad; 5,000 and 50,000 small ones show the cost of each section. Items are
// sections.

#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include "torus_mesh.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace svgeom;
using namespace svgeom::bench;

void BuildModel(Model& model, long sections, long triangles)
{
    const TorusGrid g = GridFor(triangles);
    for (long i = 0; i < sections; ++i) {
        auto* section = new MeshSection();
        BuildTorus(*section->GetMeshPtr(), g);
        model.AddSection(section, -1, false);
    }
}

/// A model file in the temporary folder, removed with it.
std::optional<TempFile> ModelFile()
{
    return TempFile::Create("svgeom_bench", "." + Model::GetDefaultExtLowerCase());
}

void ModelSave(benchmark::State& state)
{
    Model model;
    BuildModel(model, state.range(0), state.range(1));
    const std::optional<TempFile> file = ModelFile();
    for (auto _ : state) {
        if (!model.Persist(file->GetPath(), true, nullptr)) {
            state.SkipWithError("the model could not be saved");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file->GetPath()));
    state.counters["sections_listed"] = model.GetSectCount(false);
}

void ModelLoad(benchmark::State& state)
{
    const std::optional<TempFile> file = ModelFile();
    {
        Model model;
        BuildModel(model, state.range(0), state.range(1));
        model.Persist(file->GetPath(), true, nullptr);
    }
    for (auto _ : state) {
        auto model = std::make_unique<Model>();
        if (!model->Load(file->GetPath(), true)) {
            state.SkipWithError("the model could not be loaded");
            break;
        }
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ModelSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"sections", "triangles"});
    b->Args({1, 1'000'000});
    b->Args({5'000, 16});
    b->Args({50'000, 16});
}

} // namespace

BENCHMARK(ModelSave)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(ModelLoad)->Apply(ModelSizes)->Unit(benchmark::kMillisecond);
