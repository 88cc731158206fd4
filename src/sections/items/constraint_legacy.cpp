/*
 * Carries a constraint's kinds, direction, axis and enabled state to and from its legacy
 * counterpart.
 */
#include "svgeom/foundation/legacy/og_constraint.h"
#include "svgeom/sections/items/constraint.h"

namespace svgeom {

Constraint::Constraint(OG::Constraint& legacy)
{
    Copy(legacy);
}

void Constraint::Copy(OG::Constraint& legacy)
{
    // The reference count is not transferred, so copying into a constraint in use leaves its
    // holders' references valid.
    m_nTransKind = legacy.GetTransKind();
    m_nRotKind = legacy.GetRotKind();
    m_vTransDir.Copy(legacy.GetDirection());
    m_rotAxis.Copy(legacy.GetAxis());
    m_bEnabled = legacy.IsEnabled();
}

void Constraint::CopyTo(OG::Constraint& legacy) const
{
    legacy.SetTransKind(m_nTransKind);
    legacy.SetRotKind(m_nRotKind);
    m_vTransDir.CopyTo(legacy.GetDirection());
    m_rotAxis.CopyTo(legacy.GetAxis());
    legacy.Enable(m_bEnabled);
}

} // namespace svgeom
