#pragma once
/// `GridRectElem`, a cell of a 2D grid: a few lists of objects that lie in it, which the cell
/// does not own.

#include "svgeom/foundation/platform/object.h"

#include <array>
#include <vector>

namespace svgeom {

class GridRectElem
{
public:
    /// The lists a cell keeps, addressed 0 to `kListCount` − 1.
    static constexpr int kListCount = 2;

    /// Lists `object` once; nothing for a list index out of range.
    void Add(int list, CObject* object);
    void Remove(int list, CObject* object);
    bool IsEmpty(int list) const;
    /// The list in the order of addition; an empty one for an index out of range.
    const std::vector<CObject*>& GetList(int list) const;
    /// Appends the objects of the list that `out` does not hold yet.
    void ListElements(int list, std::vector<CObject*>& out) const;

private:
    static bool IsList(int list) { return list >= 0 && list < kListCount; }

    std::array<std::vector<CObject*>, kListCount> m_lists;
};

} // namespace svgeom
