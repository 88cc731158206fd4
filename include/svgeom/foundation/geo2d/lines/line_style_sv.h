#pragma once
/// The line style that sections keep for drawing a curve, with its copy and its XML form: an
/// element "LnStyle" holding the colour and the width.

#include "line_style.h"

namespace svgeom {

class PCExBase;

class LineStyleSV : public LineStyleBase
{
public:
    using LineStyleBase::LineStyleBase;

    void Copy(const LineStyleSV& other) { *this = other; }
    /// Writes the element, or reads it when it is there; a missing element keeps the style.
    void PersistXML(PCExBase& pc);
};

} // namespace svgeom
