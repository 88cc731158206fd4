#pragma once
// Formatting for the debug output of surface points and their arrays.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <cstdio>

namespace svgeom::debug_text {

/// The longest line the debug output writes, with its terminating zero.
constexpr std::size_t kLineSize = 256;

/// The printed form of an address: its low 32 bits, which tell objects apart in a dump.
inline unsigned int Address(const void* address)
{
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(address));
}

template <typename... Arguments>
CString Format(const char* format, Arguments... arguments)
{
    char line[kLineSize];
    std::snprintf(line, sizeof line, format, arguments...);
    return line;
}

} // namespace svgeom::debug_text
