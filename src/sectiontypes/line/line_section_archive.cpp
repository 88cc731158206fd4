#include "svgeom/core/geom_schema.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/sectiontypes/line/line_section.h"

namespace svgeom {

// The archive and XML forms of a line section. The archive holds only the section; the line and
// its style travel in the XML element "LS".

void LineSection::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        geomUpdateCurSchema(ar);
    }
    Section::Serialize(ar);
}

void LineSection::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        Section::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kXmlElement, false)) {
        Section::PersistXML(pc);
        PersistLineXML(pc);
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void LineSection::PersistXMLDerived(PCEx& pc)
{
    if (pc.IsFullElements() || !pc.PersistElement(kXmlElement, true)) {
        return;
    }
    PersistLineXML(pc);
    pc.PopElement();
}

void LineSection::PersistLineXML(PCEx& pc)
{
    if (pc.IsStoring()) {
        if (!m_pLine) {
            return;
        }
        m_pLine->PersistXML(pc);
    } else if (Line* line = Line::LoadLineXML(pc)) {
        if (m_pLine) {
            m_pLine->Release();
        }
        AttachLine(line);
        line->Release();
    }
    m_lineStyle.PersistXML(pc);
}

} // namespace svgeom
