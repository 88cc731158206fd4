/*
 * Sets how a section looks: its colours, its resolution and its fixed set of clip planes.
 */
#include "svgeom/core/state_geom_settings.h"
#include "svgeom/foundation/geo2d/gl_color.h"
#include "svgeom/sections/section.h"

namespace svgeom {

void Section::SetColor(float r, float g, float b, float a)
{
    m_colors.SetColor(r, g, b, GLColorSet::eColorOwn);
    m_colors.SetAlpha(a);
}

void Section::SetColor(const GLColor& color)
{
    m_colors.SetColor(color, GLColorSet::eColorOwn);
}

// Records the new value without rebuilding the geometry; SetResolutionEx can add that step. An
// unchanged value returns false and does not mark the section as modified.
bool Section::SetResolution(int resolution)
{
    if (resolution == m_nResolution) {
        return false;
    }
    m_nResolution = resolution;
    nglSiplexPerDim = resolution;
    m_bModifiedPersist = true;
    return true;
}

bool Section::SetResolutionEx(int resolution, bool update)
{
    const bool changed = SetResolution(resolution);
    // The rebuild depends on this argument alone, so it also runs when the resolution was already
    // the requested one.
    if (update) {
        UpdateGeomResolution();
    }
    return changed;
}

int Section::GetEnabledClipPlaneCount() const
{
    int count = 0;
    for (const ClipPlane& plane : m_clipPlanes) {
        count += plane.IsEnabled() ? 1 : 0;
    }
    return count;
}

void Section::UpdateClipPlaneArray()
{
    for (int i = 0; i < kClipPlaneCount; ++i) {
        // Puts back the rule set by AttachClipPlanes that the ID of a plane is its slot index.
        m_clipPlanes[i].SetID(static_cast<UINT>(i));
    }
}

void Section::SetClipPlane(int index, const ClipPlane& plane)
{
    // An index outside the six slots is ignored.
    if (index >= 0 && index < kClipPlaneCount) {
        m_clipPlanes[index].Val().Copy(plane);
    }
}

} // namespace svgeom
