// The lofted section's XML form: the element "S3D" around the boundary's, holding the bundle, the
// defaults, the profile and the covered caps.

#include "svgeom/core/pcex.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"

namespace svgeom {

namespace {

constexpr const char* kXmlElement = "S3D";
constexpr const char* kXmlLineCount = "GSz";
constexpr const char* kXmlRadius = "RDlt";
constexpr const char* kXmlElemClass = "LCNm";

} // namespace

void C3DSection::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        Section2D::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kXmlElement, false)) {
        PersistOwnXML(pc);
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void C3DSection::PersistOwnXML(PCEx& pc)
{
    Section2D::PersistXML(pc);
    m_bundle.PersistXML(pc);
    m_strip.AttachBundle(&m_bundle);
    pc.PersistInt(kXmlLineCount, m_nDefLineCount);
    pc.PersistDouble(kXmlRadius, m_dDefRadius);
    pc.PersistString(kXmlElemClass, m_strDefElemClass, /*asElement=*/true);
    m_strip.PersistXML(pc);
    // As in the archive, writer and reader agree on which caps are present.
    // The caps' elements share one name: the reader takes the next one each time.
    CreateFreeCells();
    WORD occurrence = 0;
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            pc.SetOccurrence(occurrence++);
            m_pFreeCell[end]->PersistXML(pc);
        }
    }
    if (pc.IsLoading()) {
        CheckLoadedGeometry();
    }
}

} // namespace svgeom
