#include "svgeom/foundation/geo2d/elemt.h"

#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void Elemt::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::uint32_t>(m_dwFlags) << m_bSelected;
        return;
    }
    std::uint32_t flags = 0;
    bool selected = false;
    ar >> flags >> selected;
    m_dwFlags = flags;
    m_bSelected = selected;
    m_bInit = 0;
    m_bModified = false;
}

} // namespace svgeom
