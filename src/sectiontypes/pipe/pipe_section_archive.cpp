#include "svgeom/core/pcex.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

namespace svgeom {

// The XML form of a pipe's own values, the element "PS" inside the section's. The archive holds
// only what the bases store.

namespace {

constexpr const char* kXmlRadius = "Rad";
constexpr const char* kXmlInnerRadius = "rad";
constexpr const char* kXmlSolid = "Sd";

} // namespace

void PipeSection::PersistXMLDerived(PCEx& pc)
{
    if (!pc.PersistElement(kXmlElement, /*enter=*/true)) {
        return;
    }
    if (pc.IsStoring()) {
        if (m_pLine) {
            m_pLine->PersistXML(pc);
        }
    } else if (Line* line = Line::LoadLineXML(pc)) {
        ReplaceLine(line);
        line->Release();
    }
    pc.PersistDouble(kXmlRadius, m_dRadius);
    pc.PersistDouble(kXmlInnerRadius, m_dInnerRadius);
    pc.PersistBool(kXmlSolid, m_bSolid);
    pc.PopElement();
}

} // namespace svgeom
