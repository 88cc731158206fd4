#include "svgeom/core/cell_set.h"

#include "svgeom/surface/cells/cell_base.h"

#include <unordered_set>
#include <vector>

namespace svgeom {

void CellSet::SetModifiedAll(bool b)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetModifiedFlag(b);
    }
}

void CellSet::Expand()
{
    // The cells listed so far are kept in a hash set too, so the growth is linear in the cells.
    std::unordered_set<const CellBase*> listed;
    std::vector<CellBase*> added;
    for (POSITION pos = GetHeadPosition(); pos;) {
        listed.insert(GetNext(pos));
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CellBase* cell = GetNext(pos);
        for (int i = 0; i < cell->GetCornCount(); ++i) {
            CellBase* other = cell->GetNeighbourCell(i);
            if (other && listed.insert(other).second) {
                added.push_back(other);
            }
        }
    }
    for (CellBase* other : added) {
        AddTail(other);
    }
}

} // namespace svgeom
