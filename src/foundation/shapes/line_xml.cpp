// The XML form of lines: one element "Line" whose attribute "Class" names the kind, around the
// values of that kind.

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/foundation/shapes/line_sub_curve.h"
#include "svgeom/foundation/shapes/sampled_line.h"

namespace svgeom {

// The counterpart of GetClass: a new kind of line needs a case here before its XML can be loaded.
// The caller owns the new object, and an unknown number gives null.
Line* Line::CreateByClass(int lineClass)
{
    switch (lineClass) {
    case eLineClassSampled:
        return new SampledLine;
    case eLineClassSubCurve:
        return new LineSubCurve;
    case eLineClassEllipse:
        return new LineEllipse;
    case eLineClassInfinite:
        return new LineInfinite;
    case eLineClassFlatArcSpline:
        return new LineFlatArcSplineStrip;
    default:
        return nullptr;
    }
}

// Writes only; reading goes through LoadLineXML, since the object to fill does not exist until the
// class number is known.
XmlElement Line::PersistXML(PCExBase& pc)
{
    if (!pc.IsStoring()) {
        return {};
    }
    const XmlElement element = pc.PushElement(kXmlElement);
    if (!element) {
        return {};
    }
    pc.SetAttribute(kXmlClass, static_cast<INT32>(GetClass()));
    PersistXMLBody(pc);
    pc.PopElement();
    return element;
}

Line* Line::LoadLineXML(PCExBase& pc)
{
    if (!pc.IsLoading() || !pc.PersistElement(kXmlElement, true)) {
        return nullptr;
    }
    INT32 lineClass = 0;
    pc.PersistInt(kXmlClass, lineClass);
    Line* line = CreateByClass(lineClass);
    if (line) {
        line->PersistXMLBody(pc);
        // Runs after the body, once the values it may depend on are in place.
        line->Init();
    }
    // The element is left even when the class is unknown, so that the reader is back at the
    // enclosing level for whatever follows.
    pc.PopElement();
    return line;
}

} // namespace svgeom
