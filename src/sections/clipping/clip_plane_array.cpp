/*
 * Copies clip planes slot by slot through ClipPlane::Copy; the copy constructor starts from
 * default planes and then assigns.
 */
#include "svgeom/sections/clipping/clip_plane_array.h"

namespace svgeom {

ClipPlaneArray::ClipPlaneArray(const ClipPlaneArray& other)
{
    *this = other;
}

ClipPlaneArray& ClipPlaneArray::operator=(const ClipPlaneArray& other)
{
    for (int i = 0; i < ClipPlane::kSlotCount; ++i) {
        m_planes[i].Copy(other.m_planes[i]);
    }
    return *this;
}

} // namespace svgeom
