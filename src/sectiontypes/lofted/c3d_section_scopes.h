#pragma once
/// The global-state scopes of a lofted section's updates: each restores what it pushed, also when
/// the update fails.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/sections/section.h"

namespace svgeom {

/// Makes the section current with the global state pushed, and restores the state (republishing
/// the sampling parameters) at the end. Inactive scopes do nothing.
class CurrentSectionScope
{
public:
    CurrentSectionScope(Section& section, bool active) : m_bActive(active)
    {
        if (m_bActive) {
            section.SetCurrentPush();
        }
    }
    ~CurrentSectionScope()
    {
        if (m_bActive) {
            theState.PopState();
        }
    }
    CurrentSectionScope(const CurrentSectionScope&) = delete;
    CurrentSectionScope& operator=(const CurrentSectionScope&) = delete;

private:
    bool m_bActive;
};

} // namespace svgeom
