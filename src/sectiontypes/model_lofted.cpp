#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/c3d_section.h"

namespace svgeom {

// The model's operations on its lofted sections, which stand above the model.

bool Model::IsClosedSurface()
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        auto* lofted = dynamic_cast<C3DSection*>(m_arrSections.GetAt(i));
        if (!lofted || !lofted->IsClosedSurface()) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
