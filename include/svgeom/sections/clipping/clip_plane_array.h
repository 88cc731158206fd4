#pragma once
/// Six clip planes by value, one for each clip slot; element i is reached by index (0 to 5, not
/// range-tested). Copies copy the planes pairwise with `ClipPlane::Copy`.

#include "clip_plane.h"

namespace svgeom {

class ClipPlaneArray
{
public:
    ClipPlaneArray() = default;
    ClipPlaneArray(const ClipPlaneArray& other);
    ClipPlaneArray& operator=(const ClipPlaneArray& other);
    virtual ~ClipPlaneArray() = default;

    ClipPlane& operator[](int i) { return m_planes[i]; }
    const ClipPlane& operator[](int i) const { return m_planes[i]; }

private:
    ClipPlane m_planes[ClipPlane::kSlotCount];
};

} // namespace svgeom
