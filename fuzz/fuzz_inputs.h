#pragma once
/// The two hostile-input entry points: a model archive and the XML form of a model, each read
/// from a block of bytes into a fresh model that is then saved again and dropped. Every failure
/// must come back as a refusal; the fuzzers and the regression replay share these functions.

#include <cstddef>
#include <cstdint>

namespace svgeom::fuzz {

/// Loads `data` as a model archive; a model that loads is saved again.
void ReadArchive(const std::uint8_t* data, std::size_t size);
/// Parses `data` as an XML document and reads it into a model; a model that reads is saved again.
void ReadXml(const std::uint8_t* data, std::size_t size);

} // namespace svgeom::fuzz
