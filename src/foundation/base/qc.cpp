/*
 * Rebuilds a QC object in place from its module ID, and converts object types by number, except
 * view items, which have their own value.
 */
#include "svgeom/foundation/base/qc.h"

namespace svgeom {

void QC::Construct()
{
    const GUID* moduleID = m_pModuleID;
    *this = QC(moduleID);
}

QC::EObjecType QC::EObjectTypeToQc(EObjectType type)
{
    if (type == eObjTypeViewItem) {
        return eQcObjViewItem;
    }
    return static_cast<EObjecType>(type);
}

} // namespace svgeom
