#include "svgeom/core/cell_set.h"

#include "svgeom/surface/cells/cell_base.h"

namespace svgeom {

void CellSet::SetModifiedAll(bool b)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetModifiedFlag(b);
    }
}

void CellSet::Expand()
{
    CellSet grown;
    for (POSITION pos = GetHeadPosition(); pos;) {
        grown.AddTail(GetNext(pos));
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->GetNeighbours(&grown);
    }
    RemoveAll();
    for (POSITION pos = grown.GetHeadPosition(); pos;) {
        AddTail(grown.GetNext(pos));
    }
}

} // namespace svgeom
