#pragma once
// Booleans of the section archives travel as 16-bit words: 1 or 0 is written, and any non-zero
// word reads as set.

#include "svgeom/foundation/platform/archive.h"

#include <cstdint>

namespace svgeom {

inline void SerializeBoolWord(CArchive& ar, bool& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::uint16_t>(value ? 1 : 0);
        return;
    }
    std::uint16_t word = 0;
    ar >> word;
    value = word != 0;
}

} // namespace svgeom
