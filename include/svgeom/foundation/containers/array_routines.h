#pragma once
/// Small routines over arrays that several owners share.

#include "svgeom/foundation/platform/types.h"

#include <algorithm>
#include <cstddef>

namespace svgeom {

/// The index of the first slot, from 0 on, that holds `pointer`; −1 when absent. Takes a standard
/// array of pointers or a typed framework array.
template <typename Array, typename P>
int FindPointer(const Array& array, const P* pointer)
{
    if constexpr (requires { array.GetSize(); }) {
        for (int i = 0; i < array.GetSize(); ++i) {
            if (array.GetAt(i) == pointer) {
                return i;
            }
        }
    } else {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i] == pointer) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

/// Reverses an array of indices in place (slot i swaps with slot n − 1 − i).
inline void ReverseIndices(CArray<int>& indices)
{
    std::reverse(indices.begin(), indices.end());
}

} // namespace svgeom
