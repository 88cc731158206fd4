/*
 * Sets or clears one numbered flag bit; numbers from kFlagCount up are ignored.
 */
#include "svgeom/foundation/geo2d/object_data.h"

namespace svgeom {

void ObjectData::SetFlag(BYTE f, bool on)
{
    if (f >= kFlagCount) {
        return;
    }
    const DWORD mask = DWORD{1} << f;
    m_dwFlags = on ? (m_dwFlags | mask) : (m_dwFlags & ~mask);
}

} // namespace svgeom
