#pragma once
// Scopes that make a base the current axial base of the global state, putting the previous one
// back on every way out.

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom.h"

#include <optional>

namespace svgeom::surface {

/// Only when no base is current.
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

/// Only when the base is given: a swept line without a bundle reads whatever base is current.
class OptionalBaseScope
{
public:
    explicit OptionalBaseScope(CAxiBase* base)
    {
        if (base) {
            m_scope.emplace(base);
        }
    }

private:
    std::optional<AxiBaseScope> m_scope;
};

/// For reads only: makes the base current (null too) unless it already is, when pushing it and
/// putting the same base back would change nothing that a read sees.
class ReadBaseScope
{
public:
    explicit ReadBaseScope(CAxiBase* base) : m_bPushed(theState.m_pBase != base)
    {
        if (m_bPushed) {
            theState.PushBaseShort(base);
        }
    }
    ~ReadBaseScope()
    {
        if (m_bPushed) {
            theState.PopBaseShort();
        }
    }
    ReadBaseScope(const ReadBaseScope&) = delete;
    ReadBaseScope& operator=(const ReadBaseScope&) = delete;

private:
    bool m_bPushed;
};

} // namespace svgeom::surface
