#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

namespace svgeom {

// The model's operations on its lofted sections, which stand above the model.

namespace {

/// The command that only a lofted section judges for itself: the split at its current position.
constexpr ECommand kCommandLoftedEdit = static_cast<ECommand>(7);

} // namespace

bool Model::CanEdit(ECommand command) const
{
    if (command == kCommandLoftedEdit) {
        auto* lofted = dynamic_cast<C3DSection*>(m_pCurSect);
        return lofted && lofted->CanEdit(command);
    }
    const bool boolean =
        command == eCommandBoolUnion || command == eCommandBoolIntersection || command == eCommandBoolDifference;
    return boolean && m_pCurSect && m_arrSections.GetSize() > 1;
}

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
