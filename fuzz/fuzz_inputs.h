#pragma once
/// The two hostile-input entry points: a model archive and the XML form of a model, each read
/// from a block of bytes into a fresh model whose every section is then meshed, and which is saved
/// again and dropped. Every failure must come back as a refusal; the fuzzers, the regression
/// replay and the tests of damaged files share these functions.

#include <cstddef>
#include <cstdint>

namespace svgeom {
class Model;
} // namespace svgeom

namespace svgeom::fuzz {

/// Asks every section of the model, children included, for its mesh, as a host that draws the
/// model would: what a file makes a section mesh must stay bounded.
void MeshEverySection(Model& model);

/// Loads `data` as a model archive; a model that loads is meshed and saved again.
void ReadArchive(const std::uint8_t* data, std::size_t size);
/// Parses `data` as an XML document and reads it into a model; a model that reads is meshed and
/// saved again.
void ReadXml(const std::uint8_t* data, std::size_t size);

} // namespace svgeom::fuzz
