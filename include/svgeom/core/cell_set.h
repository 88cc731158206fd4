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

    /// Marks every cell (and its edges) modified or clean.
    void SetModifiedAll(bool b);
    /// Adds the neighbours across the cells' sides, each once, after the cells.
    void Expand();
};

} // namespace svgeom
