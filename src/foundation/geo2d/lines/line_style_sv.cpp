/*
 * Passes a line style's colour and width through one XML element, using the same calls for both
 * directions: locals take the current values, and go back into the style only when loading.
 */
#include "svgeom/foundation/geo2d/lines/line_style_sv.h"

#include "svgeom/foundation/base/pcex_base.h"

namespace svgeom {

namespace {

constexpr const char* kXmlElement = "LnStyle";
constexpr const char* kXmlWidth = "W";

} // namespace

void LineStyleSV::PersistXML(PCExBase& pc)
{
    if (!pc.PersistElement(kXmlElement, true)) {
        return;
    }
    GLColor color = GetColor();
    color.PersistXML(pc);
    float width = GetWidth();
    pc.PersistFloat(kXmlWidth, width);
    if (pc.IsLoading()) {
        SetColor(color);
        SetWidth(width);
    }
    pc.PopElement();
}

} // namespace svgeom
