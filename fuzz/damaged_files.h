#pragma once
/// Loads of a model file after every truncation and after single-byte changes: each must be refused,
/// with the loading model kept as it was, or load the whole model, and stay bounded in time and
/// memory. The tests run a bounded sample; `make fuzz` runs a large one under the sanitizers.

#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace svgeom {
class Model;
} // namespace svgeom

namespace svgeom::fuzz {

/// What tells one loaded model from another here: its sections at the top and in all, their classes
/// in order, and its items.
struct ModelShape
{
    int topSections = 0;
    int allSections = 0;
    int items = 0;
    std::vector<std::string> classes;
    bool operator==(const ModelShape&) const = default;
};

ModelShape ShapeOf(const Model& model);
/// What the object part of `model`'s file holds alone: the top-level sections stored there, their
/// count and classes in order (only these are compared). A file cut just before its marker is, byte
/// for byte, a file of the markerless form that older files have, and loads as one.
ModelShape ObjectPartShapeOf(Model& model);

/// The outcomes of one sweep.
struct DamageTally
{
    int refused = 0;     ///< the load failed and the loading model kept what it held
    int loadedWhole = 0; ///< the load succeeded with the whole model, which then meshed
    int partial = 0;     ///< the load succeeded with less or other than the model: a loss
    int objectPart = 0;  ///< the cut just before the marker loaded the object part whole, as a markerless file
    int harmed = 0;      ///< the load failed but the loading model changed
    int slow = 0;        ///< one load, with its meshing, took longer than `kSlowSeconds`
    double slowestSeconds = 0;
    long peakKilobytes = 0;          ///< the process's largest resident size after the sweep
    std::vector<std::size_t> lostAt; ///< the first offsets (cut lengths or changed bytes) of losses
};

/// A load that takes longer than this counts as a hang.
inline constexpr double kSlowSeconds = 20.0;

/// Loads every truncation of `file` (all its shorter lengths); `objectPart` is what the cut just
/// before the marker holds (`ObjectPartShapeOf`).
DamageTally SweepTruncations(const std::vector<BYTE>& file, const ModelShape& whole, const ModelShape& objectPart);
/// Loads `count` copies of `file` with one byte changed each, at offsets and to values drawn from
/// a generator seeded with `seed`; every offset gets one before any gets a second.
DamageTally SweepByteChanges(const std::vector<BYTE>& file, const ModelShape& whole, std::size_t count,
                             std::uint32_t seed);

} // namespace svgeom::fuzz
