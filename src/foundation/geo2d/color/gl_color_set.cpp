#include "svgeom/foundation/geo2d/color/gl_color_set.h"

namespace svgeom {

void GLColorSet::SetColor(float r, float g, float b, EColorSet entry)
{
    if (IsEntry(entry)) {
        m_colors[entry].SetColor(r, g, b);
    }
}

void GLColorSet::SetColor(const GLColor& color, EColorSet entry)
{
    if (IsEntry(entry)) {
        m_colors[entry] = color;
    }
}

void GLColorSet::GetColor(GLColor& color, EColorSet entry) const
{
    if (IsEntry(entry)) {
        color = m_colors[entry];
        color.SetAlpha(m_fAlpha);
    }
}

void GLColorSet::SetCurrent(int entry)
{
    if (IsEntry(entry)) {
        m_nCurrent = entry;
    }
}

} // namespace svgeom
