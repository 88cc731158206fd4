#pragma once
// Makes a base the current axial base for one scope only when no base is current.

#include "svgeom/axial/axi_base.h"
#include "svgeom/core/state_geom.h"

namespace svgeom::surface {

class CheckedBaseScope
{
public:
    explicit CheckedBaseScope(CAxiBase* base) : m_bPushed(theState.CheckBaseShort(base)) {}
    ~CheckedBaseScope()
    {
        if (m_bPushed) {
            theState.PopBaseShort();
        }
    }
    CheckedBaseScope(const CheckedBaseScope&) = delete;
    CheckedBaseScope& operator=(const CheckedBaseScope&) = delete;

private:
    bool m_bPushed;
};

} // namespace svgeom::surface
