#pragma once
/// The box that a section stored at its last build, for the sections that measure themselves
/// again only when they have changed.

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/section.h"

namespace svgeom {

/// When `section` is built (`Init` and `InitEx` done), has not changed since it was saved, and its
/// stored box is valid: `box` becomes that box, and true. Otherwise false, with `box` untouched.
inline bool ReadBuiltStoredDims(const Section& section, Box& box)
{
    if (section.IsModifiedPersist() || !section.IsInitDone() || !section.IsInitExOK()) {
        return false;
    }
    Box stored;
    section.GetStoredDims(stored);
    if (!stored.IsValid()) {
        return false;
    }
    box = stored;
    return true;
}

} // namespace svgeom
