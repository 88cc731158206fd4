#pragma once
/// The legacy movement constraint: a translation kind along a direction and a rotation kind about
/// an axis.
#include "og_values.h"

namespace svgeom::OG {

class Constraint
{
public:
    int GetTransKind() const { return m_nTransKind; }
    void SetTransKind(int kind) { m_nTransKind = kind; }
    int GetRotKind() const { return m_nRotKind; }
    void SetRotKind(int kind) { m_nRotKind = kind; }
    Vector& GetDirection() { return m_direction; }
    Ray& GetAxis() { return m_axis; }
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool on) { m_bEnabled = on; }

private:
    int m_nTransKind = 0;
    int m_nRotKind = 0;
    Vector m_direction;
    Ray m_axis;
    bool m_bEnabled = true;
};

} // namespace svgeom::OG
