#pragma once
// Scopes that make a base the current axial base of the global state, putting the previous one
// back on every way out.

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom.h"

#include <optional>

namespace svgeom::surface {

/// Takes back at its end the base that its maker pushed, if it pushed one.
class PushedBaseScope
{
public:
    PushedBaseScope(const PushedBaseScope&) = delete;
    PushedBaseScope& operator=(const PushedBaseScope&) = delete;

protected:
    explicit PushedBaseScope(bool pushed) : m_bPushed(pushed) {}
    ~PushedBaseScope()
    {
        if (m_bPushed) {
            theState.PopBaseShort();
        }
    }

private:
    bool m_bPushed;
};

/// Only when no base is current.
class CheckedBaseScope : public PushedBaseScope
{
public:
    explicit CheckedBaseScope(CAxiBase* base) : PushedBaseScope(theState.CheckBaseShort(base)) {}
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
class ReadBaseScope : public PushedBaseScope
{
public:
    explicit ReadBaseScope(CAxiBase* base) : PushedBaseScope(PushUnlessCurrent(base)) {}

private:
    /// Pushes base unless it is current; whether it did.
    static bool PushUnlessCurrent(CAxiBase* base)
    {
        if (theState.m_pBase == base) {
            return false;
        }
        theState.PushBaseShort(base);
        return true;
    }
};

} // namespace svgeom::surface
