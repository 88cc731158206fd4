/*
 * Keeps a fixed set of clip planes, numbered by their slots at construction, and answers an index
 * outside the set with null.
 */
#include "svgeom/foundation/legacy/og_clip_plane.h"

namespace svgeom::OG {

ClipPlaneArray::ClipPlaneArray()
{
    for (int i = 0; i < kPlaneCount; ++i) {
        m_planes[i].SetNumber(i);
    }
}

ClipPlane* ClipPlaneArray::GetPlane(int index)
{
    return index >= 0 && index < kPlaneCount ? &m_planes[index] : nullptr;
}

const ClipPlane* ClipPlaneArray::GetPlane(int index) const
{
    return index >= 0 && index < kPlaneCount ? &m_planes[index] : nullptr;
}

} // namespace svgeom::OG
