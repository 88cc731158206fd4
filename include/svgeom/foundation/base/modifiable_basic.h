#pragma once
/// A single modification stamp: the stamp of the object's last change, from the process-wide
/// counter, so that a later change always carries a greater stamp.

#include "svgeom/foundation/platform/clock.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class ModifiableBasic
{
public:
    /// A new object counts as changed now.
    ModifiableBasic() : m_nModified(NextModificationStamp()) {}

    void SetModified() { m_nModified = NextModificationStamp(); }
    UINT64 GetModifiedTime() const { return m_nModified; }
    /// True when the object changed after `time`.
    bool IsModifiedSince(UINT64 time) const { return m_nModified > time; }

private:
    UINT64 m_nModified;
};

} // namespace svgeom
