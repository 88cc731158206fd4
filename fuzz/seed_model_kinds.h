#pragma once
/// Small models of every kind of section and scene item: the fuzzers' starting inputs, and the
/// models whose damaged files the tests load.

#include <functional>
#include <string>
#include <vector>

namespace svgeom {
class Model;
} // namespace svgeom

namespace svgeom::fuzz {

/// Fills a fresh model.
using Fill = std::function<void(Model&)>;

/// One starting model and its file name without extension.
struct SeedModel
{
    std::string name;
    Fill fill;
};

/// The starting models, from the empty model to one of each standard shape and a scene.
std::vector<SeedModel> SeedModels();
/// Every kind of section and scene item in one model: the standard shapes, a mesh with colours,
/// a line, a pipe, a point array, a segment strip and a group with its scene.
void AddEveryKind(Model& model);

} // namespace svgeom::fuzz
