#include "svgeom/foundation/geo2d/color/gl_writer.h"

#include "svgeom/foundation/geo2d/color/gl_color_set.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void GLWriter::Serialize(CArchive& ar, GLColor& color)
{
    if (ar.IsStoring()) {
        ar << color.R() << color.G() << color.B() << color.A();
        return;
    }
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    ar >> r >> g >> b >> a;
    color = GLColor(r, g, b, a);
}

void GLWriter::Serialize(CArchive& ar, GLColorSet& colors)
{
    for (GLColor& color : colors.m_colors) {
        Serialize(ar, color);
    }
    if (ar.IsStoring()) {
        ar << colors.m_fAlpha << static_cast<std::int32_t>(colors.m_nCurrent) << colors.m_bTransparent;
        return;
    }
    std::int32_t current = 0;
    ar >> colors.m_fAlpha >> current >> colors.m_bTransparent;
    if (!GLColorSet::IsEntry(current)) {
        throw CArchiveException(CArchiveException::badIndex, "a colour set whose current entry does not exist");
    }
    colors.m_nCurrent = current;
}

} // namespace svgeom
