#pragma once
/// The element part that every axial and profile element shares with its legacy form: the element
/// flags and the selection.

#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/legacy/og_element.h"

namespace svgeom {

inline void CopyElemtFromOg(const OG::Elemt& legacy, Elemt& element)
{
    for (int i = 0; i < Elemt::kFlagCount; ++i) {
        element.SetFlag(i, (legacy.GetFlags() >> i & 1U) != 0);
    }
    element.SetSelected(legacy.IsSelected());
}

inline void CopyElemtToOg(const Elemt& element, OG::Elemt& legacy)
{
    std::uint32_t flags = 0;
    for (int i = 0; i < Elemt::kFlagCount; ++i) {
        if (element.GetFlag(i)) {
            flags |= 1U << i;
        }
    }
    legacy.SetFlags(flags);
    legacy.SetSelected(element.IsSelected());
}

} // namespace svgeom
