/*
 * Converts clip planes from and to OG::ClipPlane, with geometry, flags and the four colour
 * channels. Copy takes over any legacy plane, while assignment goes through Copy only for an
 * enabled one.
 */
#include "svgeom/foundation/legacy/og_clip_plane.h"
#include "svgeom/sections/clipping/clip_plane.h"

namespace svgeom {

ClipPlane::ClipPlane(const OG::ClipPlane& legacy) : ClipPlane()
{
    *this = legacy;
}

ClipPlane& ClipPlane::operator=(const OG::ClipPlane& legacy)
{
    // A disabled legacy plane leaves the target as it was, so the converting constructor then
    // yields a default plane.
    if (legacy.IsEnabled()) {
        Copy(legacy);
    }
    return *this;
}

void ClipPlane::Copy(const OG::ClipPlane& legacy)
{
    Plane::Copy(legacy.GetPlane());
    m_bEnabled = legacy.IsEnabled();
    m_bShown = legacy.IsShown();
    m_bClipChildren = legacy.GetClipChildren();
    const OG::Color& c = legacy.GetColor();
    m_color = GLColor(c.r, c.g, c.b, c.a);
    SetModified(kLevelContent);
}

void ClipPlane::CopyTo(OG::ClipPlane& legacy) const
{
    OG::Plane plane;
    Plane::CopyTo(plane);
    legacy.SetPlane(plane);
    legacy.Enable(m_bEnabled);
    legacy.Show(m_bShown);
    legacy.SetClipChildren(m_bClipChildren);
    legacy.SetColor(OG::Color{m_color.R(), m_color.G(), m_color.B(), m_color.A()});
    legacy.SetModified(kLevelStructure);
}

} // namespace svgeom
