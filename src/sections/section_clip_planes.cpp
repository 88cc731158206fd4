// The section's lookup of its own clip planes.

#include "svgeom/sections/section.h"

namespace svgeom {

int Section::FindClipPlane(const ClipPlane* plane) const
{
    for (int i = 0; i < kClipPlaneCount; ++i) {
        if (&m_clipPlanes[static_cast<std::size_t>(i)] == plane) {
            return i;
        }
    }
    return -1;
}

} // namespace svgeom
