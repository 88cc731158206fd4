/*
 * Loads damaged copies of one model file and sorts the outcomes into a tally by comparing model
 * shapes. Each sweep builds its copies, cut short or with one byte changed, and passes them to
 * LoadOnce. That function loads a copy into a new model, compares its shape with the one before
 * the load and with the expected ones, and meshes what it accepts. The global state is reset after
 * each load, once the model is gone.
 */
#include "damaged_files.h"

#include "fuzz_inputs.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <sys/resource.h>
#include <typeinfo>

namespace svgeom::fuzz {
namespace {

/// The losses whose offsets a tally keeps.
constexpr std::size_t kKeptLosses = 16;

// Counts the section itself, then recurses, so a group with two childless children adds 3.
void CountTree(const Section& section, ModelShape& shape)
{
    ++shape.allSections;
    section.ForEachChild([&](Section* child) { CountTree(*child, shape); });
}

// The figure is a high-water mark of the whole process and never falls, so a later sweep's peak
// includes that of an earlier one.
long PeakKilobytes()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Whether a loaded model holds the top-level sections of the object part, and only those.
bool HoldsTheObjectPart(const ModelShape& loaded, const ModelShape& objectPart)
{
    // Items and nested sections are left out because ObjectPartShapeOf does not fill them in.
    return loaded.topSections == objectPart.topSections && loaded.classes == objectPart.classes;
}

/// Loads `bytes` into a model that holds one mesh section, as an open model would, and counts
/// the outcome; with `objectPart`, a load of that shape counts as the markerless file it is.
void LoadOnce(const std::vector<BYTE>& bytes, const ModelShape& whole, std::size_t at, DamageTally& tally,
              const ModelShape* objectPart = nullptr)
{
    // The measured time includes shape counting, meshing, the model's destruction and the state
    // reset, not the load alone.
    const auto start = std::chrono::steady_clock::now();
    {
        Model model;
        // Gives a refused load something to lose: with an empty model, a load that cleared it
        // would look the same as one that kept it.
        model.AddSection(new MeshSection, -1, false);
        const ModelShape before = ShapeOf(model);
        // Persist gets its own writable block, so `bytes` stays as the sweep built it.
        std::vector<BYTE> copy = bytes;
        if (!model.Persist(copy.data(), copy.size(), /*storing=*/false)) {
            ++(ShapeOf(model) == before ? tally.refused : tally.harmed);
        } else if (ShapeOf(model) == whole) {
            // The whole shape is tested before the object part, so a file whose two shapes agree
            // counts as loaded whole.
            MeshEverySection(model);
            ++tally.loadedWhole;
        } else if (objectPart && HoldsTheObjectPart(ShapeOf(model), *objectPart)) {
            MeshEverySection(model);
            ++tally.objectPart;
        } else {
            ++tally.partial;
            // Only the offsets are capped: 20 losses give a `partial` of 20 and the first 16
            // offsets.
            if (tally.lostAt.size() < kKeptLosses) {
                tally.lostAt.push_back(at);
            }
        }
    }
    theState.Reset();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.slowestSeconds = std::max(tally.slowestSeconds, seconds);
    if (seconds > kSlowSeconds) {
        ++tally.slow;
    }
}

} // namespace

ModelShape ShapeOf(const Model& model)
{
    ModelShape shape;
    shape.topSections = model.GetSectCount(false);
    shape.items = model.GetItemCount();
    for (int i = 0; i < shape.topSections; ++i) {
        const Section* section = model.GetSection(i);
        // typeid of the dereferenced pointer gives the dynamic class. A null slot becomes "-", so
        // `classes` keeps one entry per top-level position.
        shape.classes.push_back(section ? typeid(*section).name() : "-");
        if (section) {
            CountTree(*section, shape);
        }
    }
    return shape;
}

// Keeps the top-level sections whose persist round is 0: rounds 0, 1, 0 give a count of 2 and two
// class names.
ModelShape ObjectPartShapeOf(Model& model)
{
    ModelShape shape;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        Section* section = model.GetSection(i);
        if (section && section->GetPersistRound() == 0) {
            ++shape.topSections;
            shape.classes.push_back(typeid(*section).name());
        }
    }
    return shape;
}

DamageTally SweepTruncations(const std::vector<BYTE>& file, const ModelShape& whole, const ModelShape& objectPart)
{
    DamageTally tally;
    const auto* marker = reinterpret_cast<const BYTE*>(PersistManager::kMarker);
    // Without a marker the search ends at file.size(), a length the loop never reaches, so no cut
    // is then judged by the object part.
    const auto markerAt = static_cast<std::size_t>(
        std::search(file.begin(), file.end(), marker, marker + PersistManager::kMarkerLength) - file.begin());
    for (std::size_t length = 0; length < file.size(); ++length) {
        LoadOnce(std::vector<BYTE>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)), whole, length,
                 tally, length == markerAt ? &objectPart : nullptr);
    }
    tally.peakKilobytes = PeakKilobytes();
    return tally;
}

DamageTally SweepByteChanges(const std::vector<BYTE>& file, const ModelShape& whole, std::size_t count,
                             std::uint32_t seed)
{
    DamageTally tally;
    // One seed gives one number sequence, but how std::shuffle uses it is left to the standard
    // library, so offsets can differ between libraries.
    std::mt19937 random(seed);
    std::vector<std::size_t> offsets(file.size());
    std::iota(offsets.begin(), offsets.end(), std::size_t{0});
    // The test for an empty file also keeps the modulo below from dividing by zero.
    for (std::size_t done = 0; done < count && !file.empty(); ++done) {
        // Starts each pass over the file with a new order: for 10 bytes and a count of 25, it
        // shuffles at 0, 10 and 20.
        if (done % offsets.size() == 0) {
            std::shuffle(offsets.begin(), offsets.end(), random);
        }
        const std::size_t at = offsets[done % offsets.size()];
        std::vector<BYTE> changed = file;
        // Any other value: 1 to 255 added, modulo 256.
        changed[at] = static_cast<BYTE>(changed[at] + 1 + random() % 255);
        LoadOnce(changed, whole, at, tally);
    }
    tally.peakKilobytes = PeakKilobytes();
    return tally;
}

} // namespace svgeom::fuzz
