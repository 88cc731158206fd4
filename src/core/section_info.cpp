#include "svgeom/core/section_info.h"

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/geo2d/elemt.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(SectionInfo, RefObj)

SectionInfo::SectionInfo(bool byValue)
{
    SetByVal(byValue, false);
}

SectionInfo::SectionInfo(const CString& className, int axialKnots, bool closed, int lineCount, bool hasEdge)
    : m_strClassName(className), m_bHasEdge(hasEdge), m_bClosed(closed), m_nLineCount(lineCount),
      m_nAxialKnots(axialKnots)
{
    AddRef(); // the creator's reference
}

void SectionInfo::Copy(const SectionInfo& other)
{
    m_strClassName = other.m_strClassName;
    m_nAxialKnots = other.m_nAxialKnots;
    m_bClosed = other.m_bClosed;
    m_nLineCount = other.m_nLineCount;
}

Elemt* SectionInfo::CreateSection() const
{
    if (m_strClassName.empty()) {
        return nullptr;
    }
    CObject* object = theClassRegistry.CreateObjectShort(m_strClassName.c_str());
    auto* section = dynamic_cast<Elemt*>(object);
    if (!section) {
        delete object;
    }
    return section;
}

} // namespace svgeom
