#pragma once
/// A set of cells of a cell matrix: the cells that an edit touched, collected into a modification
/// record. It lists the cells and does not own them.

#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class CellBase;

class CellSet : public CTypedPtrList<CObList, CellBase*>
{
public:
    CellSet() = default;
    CellSet(const CellSet&) = delete;
    CellSet& operator=(const CellSet&) = delete;
    ~CellSet() = default;

    // TODO(CellBase): SetModifiedAll(bool) and Expand(), which walk the cells' sides.
};

} // namespace svgeom
